/*
 * Lets the player pick a .npf record through a drive list, a folder list and a file list, then
 * loads it into the app's GameState and hands it on by intPhase. driveRoots fills the drive combo.
 * showDirectory rebuilds the folder list and sets directory_, which showFiles and chooseFile then
 * join with file names. The chosen path lives in a label, and OK reads only that label.
 * driveIndex_ remembers the last drive that opened, so a failed drive change can fall back to it.
 */
#include "records/chooser_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QWidget>

#include "records/npf_file.h"
#include "records/record_convert.h"
#include "records/same_deal.h"
#include "ui/app.h"
#include "ui/message_box.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace tarvello {

namespace {

// The folder items show indented names, so each item keeps its full path under this role.
constexpr int kPathRole = Qt::UserRole;

// The "drives" of this platform: the file-system roots and every mounted
// volume, each once, in path order.
QStringList driveRoots() {
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives()) roots << QDir::cleanPath(drive.absoluteFilePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
    // A path found both as a drive and as a mounted volume appears only once. Sorting fixes the
    // order the combo shows, and index i of roots_ is combo row i.
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

// The deepest drive root that holds the path.
QString driveOf(const QString& path, const QStringList& roots) {
    QString best;
    for (const QString& root : roots) {
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        // The prefix with a trailing slash stops "/mnt/a" from claiming "/mnt/ab". For
        // "/mnt/data/x" with roots "/" and "/mnt/data", the longer "/mnt/data" wins.
        if ((path == root || path.startsWith(prefix)) && root.size() > best.size()) best = root;
    }
    // When no root holds the path, the first root is used; with no roots at all the result is
    // empty.
    return best.isEmpty() && !roots.isEmpty() ? roots.first() : best;
}

class ChooserWindow : public ui::ActivityWindow {
public:
    explicit ChooserWindow(ui::App& app) : ui::ActivityWindow(app) {
        setObjectName(QStringLiteral("fLoad"));
        ui::fixWindow(this, 6240, 4440, QStringLiteral("ナポレオン譜のロード"));

        auto* driveHeading = heading(QStringLiteral("ドライブ："), 120, 120, 2880);
        driveHeading->setObjectName(QStringLiteral("lDrive"));
        drive_ = new QComboBox(this);
        drive_->setObjectName(QStringLiteral("Drive1"));
        ui::place(drive_, 120, 420, 2880, 330);

        auto* dirHeading = heading(QStringLiteral("フォルダ："), 120, 870, 2880);
        dirHeading->setObjectName(QStringLiteral("lDir"));
        dir_ = new QListWidget(this);
        dir_->setObjectName(QStringLiteral("Dir1"));
        ui::place(dir_, 120, 1170, 2880, 2220);

        auto* fileHeading = heading(QStringLiteral("ナポレオン譜（*.npf）："), 3240, 120, 2880);
        fileHeading->setObjectName(QStringLiteral("lFile"));
        file_ = new QListWidget(this);
        file_->setObjectName(QStringLiteral("File1"));
        ui::place(file_, 3240, 420, 2880, 2970);

        chosenPath_ = new QLabel(this);
        chosenPath_->setObjectName(QStringLiteral("Label1"));
        chosenPath_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        chosenPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui::place(chosenPath_, 120, 3510, 6000, 330);

        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("Command1"));
        ui::place(ok, 3240, 3930, 1380, 390);
        ok->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
        cancel->setObjectName(QStringLiteral("Command2"));
        ui::place(cancel, 4740, 3930, 1380, 390);

        roots_ = driveRoots();
        const QString start = QDir::cleanPath(QDir::currentPath());
        drive_->addItems(roots_);
        // With no roots the index is -1, so the combo has no selection and showDirectory falls
        // back to "/".
        driveIndex_ = static_cast<int>(roots_.indexOf(driveOf(start, roots_)));
        drive_->setCurrentIndex(driveIndex_);
        // The signals are connected only after this, so setting the start drive and folder does
        // not run changeDrive or chooseFile.
        showDirectory(start);

        connect(drive_, &QComboBox::currentIndexChanged, this, [this](int index) { changeDrive(index); });
        connect(dir_, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { showDirectory(item->data(kPathRole).toString()); });
        connect(file_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseFile(item); });
        // This covers keyboard moves as well as clicks. The item is null when the list empties,
        // and then the chosen path is left as it is.
        connect(file_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
            if (item) chooseFile(item);
        });
        connect(ok, &QPushButton::clicked, this, [this] { load(); });
        connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
    }


private:
    QLabel* heading(const QString& text, double x, double y, double w) {
        auto* l = new QLabel(text, this);
        ui::place(l, x, y, w, 300);
        return l;
    }

    void changeDrive(int index) {
        if (index < 0 || index >= roots_.size()) return;
        const QString root = roots_[index];
        const QFileInfo info(root);
        // A drive that is missing, not a folder or not readable leaves the folder list untouched.
        if (!info.isDir() || !info.isReadable() || !QDir(root).exists()) {
            ui::inform(this, QStringLiteral("ドライブのエラーです(×_×)"));
            // Signals are blocked so that restoring the previous row does not re-enter
            // changeDrive.
            QSignalBlocker quiet(drive_);
            drive_->setCurrentIndex(driveIndex_);
            return;
        }
        driveIndex_ = index;
        showDirectory(root);
    }

    // The folder list reads like a path: the folders from the drive down to
    // the open one, then the folders inside it.
    void showDirectory(const QString& path) {
        const QDir dir(path);
        if (!dir.exists()) return;
        directory_ = QDir::cleanPath(dir.absolutePath());
        dir_->clear();
        const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
        const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
        const QString root = driveIndex_ >= 0 && driveIndex_ < roots_.size() ? roots_[driveIndex_] : QStringLiteral("/");
        QStringList chain;
        // Walks up from the open folder, prepending each level, and stops at the drive root or
        // when cdUp fails at the top of the file system. With root /mnt/data and folder
        // /mnt/data/a/b, the chain is /mnt/data, /mnt/data/a, /mnt/data/a/b.
        for (QDir up(directory_);; ) {
            chain.prepend(QDir::cleanPath(up.absolutePath()));
            if (QDir::cleanPath(up.absolutePath()) == root || !up.cdUp()) break;
        }
        int depth = 0;
        for (const QString& folder : chain) {
            // The first entry shows the full native path; deeper entries show only their name,
            // indented two spaces per level.
            const QString name = depth == 0 ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
            auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, dir_);
            item->setData(kPathRole, folder);
            ++depth;
        }
        // The open folder, the last entry of the chain, becomes the current row.
        dir_->setCurrentRow(static_cast<int>(chain.size()) - 1);
        const QStringList inside = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : inside) {
            // After the loop, depth equals the chain length, so subfolders sit one level deeper
            // than the open folder.
            auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, dir_);
            item->setData(kPathRole, QDir(directory_).filePath(name));
        }
        showFiles();
    }

    void showFiles() {
        // Signals are blocked so that refilling does not run chooseFile; the chosen path keeps its
        // text until a file is picked.
        QSignalBlocker quiet(file_);
        file_->clear();
        const QStringList names = QDir(directory_).entryList({QStringLiteral("*.npf")}, QDir::Files,
                                                             QDir::Name | QDir::IgnoreCase);
        file_->addItems(names);
    }

    void chooseFile(QListWidgetItem* item) { chosenPath_->setText(QDir(directory_).filePath(item->text())); }

    void load() {
        GameState& s = app_.state();
        const QString path = chosenPath_->text();
        // An empty path gets the same failure message as an unreadable file, and the chooser stays
        // open.
        if (path.isEmpty() || !FuLoad(s, path)) {
            ui::inform(this, recordLoadFailedText(path));
            return;
        }
        switch (s.intPhase) {
        case Phase::Replay:
            // The replay closes the chooser once it has laid the record out.
            app_.open(ui::WindowId::Replay);
            return;
        case Phase::RecordToText:
            app_.open(ui::WindowId::RecordToText);
            close();
            return;
        case Phase::SameDeal: {
            const SameDealResult dealt = TefudaSaigen(s);
            // Only a rebuilt deal opens the game; any other result is reported and the chooser
            // stays open for another file.
            if (dealt != SameDealResult::Rebuilt) {
                ui::inform(this, sameDealMessage(dealt));
                return;
            }
            app_.open(ui::WindowId::Game);
            close();
            return;
        }
        // Other phases do nothing, and the window stays open.
        default: return;
        }
    }

    void leave() {
        app_.showMenu();
        close();
    }

    QComboBox* drive_ = nullptr;
    QListWidget* dir_ = nullptr;
    QListWidget* file_ = nullptr;
    QLabel* chosenPath_ = nullptr;
    QStringList roots_;
    // Index into roots_ of the last drive shown; -1 when there is none.
    int driveIndex_ = -1;
    QString directory_;
};

}  // namespace

QWidget* makeRecordChooserWindow(ui::App& app) { return new ChooserWindow(app); }

}  // namespace tarvello
