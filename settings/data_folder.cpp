#include "settings/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "settings/config_file.h"
#include "settings/program_settings.h"
#include "settings/results.h"

namespace tarvello {

QString defaultDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

bool canWriteIn(const QString& folder) {
    // The probe gets a random name inside the folder and is removed when it goes out of scope, so
    // the check leaves nothing behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tarvello-XXXXXX")));
    return probe.open();
}

DataFolder::DataFolder(const QString& wanted, const WriteCheck& canWrite)
    : wanted_(QDir::cleanPath(QFileInfo(wanted).absoluteFilePath())) {
    // All three steps must pass: mkpath also succeeds for a folder that already exists, and isDir
    // turns down a plain file at that path.
    usable_ = QDir().mkpath(wanted_) && QFileInfo(wanted_).isDir() && canWrite(wanted_);
    if (usable_) return;

    auto standIn = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tarvello-XXXXXX")));
    if (!standIn->isValid()) return;  // nowhere to write at all: the files fail one by one, as they always could
    const QDir from(wanted_), to(standIn->path());
    for (const QString& name : {kConfigFileName, QString::fromLatin1(kSeisekiFile), QString::fromLatin1(kNetSeisekiFile),
                                kProgramSettingsFileName}) {
        if (QFileInfo(from.filePath(name)).isFile()) QFile::copy(from.filePath(name), to.filePath(name));
    }
    standIn_ = std::move(standIn);
}

DataFolder::~DataFolder() = default;

QString DataFolder::path() const { return standIn_ ? standIn_->path() : wanted_; }

QString DataFolder::problemText() const {
    return QStringLiteral("データフォルダ\n%1\nを作れないか、書き込めません。\n"
                          "設定と成績は、このプログラムを終えるまでしか残りません(×_×)")
        .arg(QDir::toNativeSeparators(wanted_));
}

}  // namespace tarvello
