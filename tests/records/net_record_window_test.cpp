/*
 * Checks the window that shows and saves the record of the network game just played. SetUp plays a
 * whole lockstep game and edits the host table: the fourth trick gets a Joker lead and the first
 * two bid entries are set. It then builds the previous-game record and opens the window on it. The
 * tests read labels by name, or type a path into Text1 and press Command1. Saves are judged by the
 * recorded message texts and by the files written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/text_file.h"
#include "records/net_record_window.h"
#include "tests/net/net_fixture.h"
#include "tests/ui/recorded_boxes.h"
#include "ui/app.h"

using namespace tarvello;
using namespace tarvello::net_testing;

namespace {

class NetRecordWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ui::setMessageBoxes(&boxes);
        // The game must finish before the table is edited. The edits come before previousGame, so
        // the record taken from the table carries them.
        ASSERT_TRUE(table.playGame());
        TableGame& n = table.host();
        // A Joker that led calling diamonds in the fourth trick.
        n.intMaeFu[3][1] = 53;
        // Bid entry 0 is shown as "-". Entry 1, bidValue(13, 4), is shown as "13" in lSengen1.
        n.intSengenRireki[0][1] = 0;
        n.intSengenRireki[1][1] = bidValue(13, 4);
        game = *previousGame(n);
        window = makeNetRecordWindow(app, game, names);
        window->show();
    }

    void TearDown() override {
        // window is a QPointer, so it reads null if the window is already gone. Posted deferred
        // deletes are delivered before the message-box recorder is detached.
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::setMessageBoxes(nullptr);
    }

    // Uses EXPECT rather than ASSERT because this helper returns a value. A missing control is
    // reported by its object name.
    template <class T = QLabel>
    T* control(const QString& name) {
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    void saveAs(const QString& path) {
        control<QLineEdit>(QStringLiteral("Text1"))->setText(path);
        control<QPushButton>(QStringLiteral("Command1"))->click();
    }

    QTemporaryDir dir;
    tarvello::testing::RecordedBoxes boxes;
    GameState s;
    SilentSound sound;
    // app is built from s and sound, so they are declared before it and exist first.
    ui::App app{s, sound};
    Lockstep table{{false, false, false, false, false}, 4242};
    // Seats 1, 3 and 4 have no name. The test expects seat 2's name in both tName2 and tName7.
    std::array<QString, 5> names{QStringLiteral("ホスト"), QString(), QStringLiteral("はなこ"), QString(), QString()};
    net::PreviousNetGame game;
    QPointer<QWidget> window;
};

}  // namespace

// lTurn16 matches trick index 3, position 1, counted five to a trick (3×5+1), which is where SetUp
// put the Joker. The napoleon's face-card label and the first winner's cTurn label must be
// #c0ffff.
TEST_F(NetRecordWindowTest, ShowsTheGameWithTheJokerAsJo) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("今の試合のナポレオン譜"));
    EXPECT_EQ(control(QStringLiteral("lTurn16"))->text(), QStringLiteral("Jo"));
    EXPECT_EQ(control(QStringLiteral("tName2"))->text(), QStringLiteral("はなこ"));
    EXPECT_EQ(control(QStringLiteral("tName7"))->text(), QStringLiteral("はなこ"));
    EXPECT_EQ(control(QStringLiteral("lSengen0"))->text(), QStringLiteral("-"));
    EXPECT_EQ(control(QStringLiteral("lSengen1"))->text(), QStringLiteral("13"));
    EXPECT_EQ(control(QStringLiteral("lSengenMaisu"))->text(), QString::number(game.record.bid));
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(control(QStringLiteral("lYakufuda%1").arg(s))->text(), QString::number(game.faceCards[s]));
    const QString napoleonBack = control(QStringLiteral("lYakufuda%1").arg(game.record.napoleon))->palette().color(QPalette::Window).name();
    EXPECT_EQ(napoleonBack, QStringLiteral("#c0ffff"));
    const int winner = game.record.winners[0];
    EXPECT_EQ(control(QStringLiteral("cTurn%1").arg(winner))->palette().color(QPalette::Window).name(),
              QStringLiteral("#c0ffff"));
    // (winner + 1) % 5 wraps seat 4 round to seat 0, the next seat, which must stay white.
    EXPECT_EQ(control(QStringLiteral("cTurn%1").arg((winner + 1) % 5))->palette().color(QPalette::Window).name(),
              QStringLiteral("#ffffff"));
}

TEST_F(NetRecordWindowTest, SavesARecordThatLoadsBackWithTheJokerAs52) {
    const QString path = dir.filePath(QStringLiteral("net.npf"));
    saveAs(path);
    EXPECT_EQ(boxes.informed, QStringList{QStringLiteral("保存しました。")});
    // Reading the saved file back must give exactly game.record.
    const auto back = readNpf(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, game.record);
    EXPECT_EQ(back->tricks[3][1], 52);

    // Saving again over it asks first; No keeps the file as it was.
    QFile::resize(path, 10);
    boxes.answers = {false};
    saveAs(path);
    EXPECT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(QFileInfo(path).size(), 10);
    boxes.answers = {true};
    saveAs(path);
    EXPECT_TRUE(readNpf(path));
}

// The four bad targets are a missing folder, the folder itself, a wildcard name and an empty name.
// Each shows the file-error text, and kept.npf in the same folder still holds "old" afterwards.
TEST_F(NetRecordWindowTest, ABadNameOrFolderSaysSoAndKeepsWhatWasThere) {
    const QString kept = dir.filePath(QStringLiteral("kept.npf"));
    ASSERT_TRUE(writeFileAtomic(kept, "old"));
    for (const QString& bad : {dir.filePath(QStringLiteral("missing/folder/x.npf")), dir.path(),
                               dir.filePath(QStringLiteral("*.npf")), QString()}) {
        SCOPED_TRACE(bad.toStdString());
        boxes.informed.clear();
        saveAs(bad);
        EXPECT_EQ(boxes.informed, QStringList{QStringLiteral("ファイルエラーです(×_×)")});
    }
    EXPECT_EQ(readFileBytes(kept).value_or(QByteArray()), QByteArray("old"));
}
