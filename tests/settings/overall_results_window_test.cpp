/*
 * Checks the overall results window against counter files written into a temporary working folder.
 * Each test writes seiseki.dat or Nseiseki.dat, sets the results mode in the shared GameState,
 * builds the window through the App and then reads its labels by object name. The value helper
 * compares the tooltip wherever one is set, so long figures are checked in full. Message boxes go
 * to a recorder, so notices can be checked without showing anything.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "core/text_file.h"
#include "settings/overall_results_window.h"
#include "settings/results.h"
#include "ui/app.h"
#include "ui/recorded_boxes.h"

using namespace tarvello;

namespace {

class OverallResultsWindowTest : public ::testing::Test {
protected:
    // The window opens its files by bare name, so the working folder is switched to the temporary
    // one. TearDown undoes this in reverse: it detaches the recorder, then restores the folder.
    void SetUp() override {
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ui::setMessageBoxes(&boxes);
    }
    void TearDown() override {
        ui::setMessageBoxes(nullptr);
        QDir::setCurrent(previousDir);
    }

    // Places that are not listed stay 0. If writing fails, the ASSERT returns only from this
    // helper, not from the calling test.
    void writeCounters(const char* file, std::initializer_list<std::pair<int, int>> values) {
        Seiseki c = {};
        for (auto [k, v] : values) c[k] = static_cast<int16_t>(v);
        ASSERT_TRUE(writeSeiseki(dir.filePath(QString::fromLatin1(file)), c));
    }

    // The mode is stored on the shared state before the window is built from the App that holds
    // that state. The caller owns the returned window.
    std::unique_ptr<QWidget> open(int mode) {
        s.intSeisekiMode = static_cast<int16_t>(mode);
        return std::unique_ptr<QWidget>(makeOverallResultsWindow(app));
    }

    // The whole value: what the cell shows, or its tooltip where the cell
    // shows it shortened.
    QString value(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(l, nullptr) << name;
        // A missing label is reported by name and gives an empty string, so the remaining checks
        // still run.
        if (!l) return QString();
        return l->toolTip().isEmpty() ? l->text() : l->toolTip();
    }

    QTemporaryDir dir;
    QString previousDir;
    tarvello::testing::RecordedBoxes boxes;
    GameState s;
    SilentSound sound;
    ui::App app{s, sound};
};

TEST_F(OverallResultsWindowTest, ShowsTheOrdinaryResults) {
    // Worked numbers: 3 Napoleon games and 2 allied games make 5. Bids 40 + 26 over 5 games give
    // 13.2. Wins 2 + 1 out of 5 give 60. Place 19 over place 16 is 6 of 9, the 66.67 support.
    // Places 9 and 13 over the 3 Napoleon games give the choices 33.3 and 66.7.
    writeCounters("seiseki.dat", {{0, 3}, {2, 2}, {3, 40}, {6, 2}, {8, 1}, {9, 1}, {13, 2}, {14, 1}, {15, 1},
                                  {16, 9}, {19, 6}, {22, 40}, {24, 26}});
    // The network file must not be what the ordinary view shows.
    writeCounters("Nseiseki.dat", {{0, 99}});
    // A stale figure in the state must be replaced by the file's value, never added to it or
    // shown.
    s.intSeiseki[1] = 500;  // left over from an earlier view
    auto w = open(71);
    EXPECT_EQ(w->windowTitle(), "総合成績(通常プレイ)");
    EXPECT_EQ(value(w.get(), "vAllCount"), "5");
    EXPECT_EQ(value(w.get(), "vAllBid"), "13.2");
    EXPECT_EQ(value(w.get(), "vAllWinRate"), "60");
    EXPECT_EQ(value(w.get(), "vNapoleonCount"), "3");
    EXPECT_EQ(value(w.get(), "vNapoleonBid"), "13.3333333333333");
    EXPECT_EQ(value(w.get(), "vNapoleonTaken"), "13.3333333333333");
    EXPECT_EQ(value(w.get(), "vNapoleonWinRate"), "66.6666666666667");
    EXPECT_EQ(value(w.get(), "vNapoleonSupport"), "66.6666666666667");
    // Place 1 is 0, so every adjutant ratio must show 0 rather than a division result.
    EXPECT_EQ(value(w.get(), "vAdjutantCount"), "0");
    EXPECT_EQ(value(w.get(), "vAdjutantBid"), "0");
    EXPECT_EQ(value(w.get(), "vAdjutantWinRate"), "0");
    EXPECT_EQ(value(w.get(), "vAlliedWinRate"), "50");
    EXPECT_EQ(value(w.get(), "vChoice0"), "33.3333333333333");
    EXPECT_EQ(value(w.get(), "vChoice4"), "66.6666666666667");
    EXPECT_EQ(value(w.get(), "vComplete"), "1");
    EXPECT_EQ(value(w.get(), "vSolo"), "1");
    EXPECT_EQ(value(w.get(), "cAllBid"), "平均宣言枚数　（枚）");
    EXPECT_EQ(value(w.get(), "cNapoleonSupport"), "役札サポート率（％）");
    EXPECT_EQ(value(w.get(), "hNapoleon"), "ナポレオンゲーム回数");
    EXPECT_EQ(value(w.get(), "hChoice"), "副官選択");
}

TEST_F(OverallResultsWindowTest, NoNetworkFileShowsZerosAndCloses) {
    writeCounters("seiseki.dat", {{0, 3}, {6, 2}});
    // Only the ordinary file exists, so the network view finds nothing and every figure is 0.
    auto w = open(70);
    EXPECT_EQ(w->windowTitle(), "総合成績(ネットワーク対戦)");
    for (const char* name : {"vAllCount", "vAllBid", "vAllWinRate", "vNapoleonCount", "vNapoleonWinRate",
                             "vAlliedSupport", "vChoice0", "vComplete", "vSolo"})
        EXPECT_EQ(value(w.get(), name), "0") << name;

    // The window must be shown first, so that the close button is seen to hide it.
    w->show();
    w->findChild<QPushButton*>("cClose")->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(OverallResultsWindowTest, AShortFileShowsWhatItHolds) {
    // Only four fields are sound before the junk, and later places read as 0. So 52 cards over 4
    // Napoleon games give 13 taken, and the win rate is 0.
    ASSERT_TRUE(writeFileAtomic(dir.filePath("seiseki.dat"), "4,0,0,52,junk\r\n"));
    auto w = open(71);
    EXPECT_EQ(value(w.get(), "vNapoleonCount"), "4");
    EXPECT_EQ(value(w.get(), "vNapoleonTaken"), "13");
    EXPECT_EQ(value(w.get(), "vNapoleonWinRate"), "0");
    EXPECT_EQ(readFileBytes(dir.filePath("seiseki.dat")).value(), "4,0,0,52,junk\r\n") << "only read";
}

TEST_F(OverallResultsWindowTest, AFileFarTooLargeShowsNothingAndSaysSo) {
    // The file is the data limit plus eight bytes. It is rejected without parsing: the figures
    // stay 0 and exactly one notice naming the file is recorded.
    ASSERT_TRUE(writeFileAtomic(dir.filePath("Nseiseki.dat"), "4,0,0,52" + QByteArray(kMaxDataFileBytes, ' ')));
    auto w = open(72);
    EXPECT_EQ(value(w.get(), "vNapoleonCount"), "0");
    EXPECT_EQ(boxes.informed, QStringList{fileTooLargeNotice(dir.filePath("Nseiseki.dat"))});
    EXPECT_TRUE(boxes.informed.value(0).contains(QStringLiteral("大きすぎ")));
}

}  // namespace
