/*
 * Tests the series results window built by makeSeriesResultsWindow, and the ui::fittedText helper
 * that shortens its long cell texts. Each test switches into its own temporary working folder and
 * TearDown restores the previous one, so whether the results file was written can be checked
 * there. The window reads the per-seat tallies in the fixture's GameState. Its cells are labels
 * named lValue<row>_<seat>, lName<seat> and lCaption<row>, whose texts, tooltips, palette colours
 * and fonts are checked.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "settings/results.h"
#include "settings/series_results_window.h"
#include "ui/app.h"
#include "ui/twips.h"
#include "ui/widgets.h"

using namespace tarvello;

namespace {

class SeriesResultsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    // Finds a label by object name and records a failure that names it when there is none.
    QLabel* cell(QWidget* w, const QString& name) {
        auto* l = w->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    // Background and text colours are read from the label palette's Window and WindowText roles.
    QColor back(QWidget* w, const QString& name) { return cell(w, name)->palette().color(QPalette::Window); }
    QColor ink(QWidget* w, const QString& name) { return cell(w, name)->palette().color(QPalette::WindowText); }

    QTemporaryDir dir;
    QString previousDir;
    // Declared before app, which is constructed from s and sound, so both exist when app is built
    // and outlive it on destruction.
    GameState s;
    SilentSound sound;
    ui::App app{s, sound};
};

TEST_F(SeriesResultsWindowTest, ScoresEverySeatInItsColours) {
    s.intPlayerSeat = kNoSeat;
    s.intRule[rule::kSupportPoints] = 10;
    s.intRule[rule::kCompleteWinPoints] = 10;
    s.intSupport[0][2] = 2;  // seat 2 played 3 face cards, kept 1
    s.intSupport[2][2] = 1;
    s.intSupport[3][2] = 1;
    s.intHyoka[2][hyoka::kCompleteWins] = 1;
    s.view.seat[2].name = "ドルメ";
    std::unique_ptr<QWidget> w(makeSeriesResultsWindow(app));
    EXPECT_EQ(w->windowTitle(), "成績発表");
    EXPECT_EQ(cell(w.get(), "lName2")->text(), "ドルメ");
    // Building the window writes these derived tallies for seat 2 back into intHyoka, which the
    // test reads directly.
    EXPECT_EQ(s.intHyoka[2][hyoka::kSupportPlayed], 3);
    EXPECT_EQ(s.intHyoka[2][hyoka::kSupportKept], 1);
    // One face card kept out of three played is 33.3333333333333 percent. The tooltip holds the
    // whole number, while the cell text only needs to begin with 33.3.
    EXPECT_EQ(cell(w.get(), "lValue0_2")->toolTip(), "33.3333333333333");
    EXPECT_TRUE(cell(w.get(), "lValue0_2")->text().startsWith("33.3"));
    EXPECT_EQ(cell(w.get(), "lValue1_2")->text(), "3.33");
    EXPECT_EQ(cell(w.get(), "lValue13_2")->text(), "10");
    // Row 14 totals the point rows. For seat 2 that is 3.33 from support plus 10 from one complete
    // win at 10 points, giving 13.33. Seat 0, with nothing recorded, totals 0.
    EXPECT_EQ(cell(w.get(), "lValue14_2")->text(), "13.33");
    EXPECT_EQ(cell(w.get(), "lValue14_0")->text(), "0");
    EXPECT_EQ(cell(w.get(), "lCaption14")->text(), "合計(点)");

    EXPECT_EQ(back(w.get(), "lName0"), ui::vbColor(0x00C0FFFF)) << "names on light yellow";
    EXPECT_EQ(back(w.get(), "lCaption2"), ui::vbColor(0x00C0C0FF)) << "count captions light red";
    EXPECT_EQ(back(w.get(), "lValue2_0"), QColor(Qt::white));
    EXPECT_EQ(back(w.get(), "lCaption3"), ui::vbColor(0x00C0FFFF)) << "point captions light yellow";
    EXPECT_EQ(back(w.get(), "lValue3_0"), ui::vbColor(0x00FFFFC0));
    EXPECT_EQ(ink(w.get(), "lValue3_0"), QColor(Qt::red));
    EXPECT_EQ(back(w.get(), "lValue14_0"), ui::vbColor(0x00C0FFC0)) << "the total on light green";
    EXPECT_TRUE(cell(w.get(), "lValue14_0")->font().bold());

    // With intPlayerSeat set to kNoSeat, the temporary folder must still have no seiseki.dat after
    // the window is built.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("seiseki.dat"))) << "nobody human: the file is not touched";
}

// A fraction too long for its cell is rounded to the decimals that fit, in
// the window's normal type, its whole value the tooltip; a long name is
// elided the same way.
TEST_F(SeriesResultsWindowTest, ALongValueIsShortenedInTheNormalTypeWithTheWholeValueAsTooltip) {
    s.intPlayerSeat = kNoSeat;
    // Seat 4's counts give 2/3 as a percentage, 66.6666666666667, which is too long for its cell.
    s.intSupport[0][4] = 3;
    s.intSupport[3][4] = 2;
    s.view.seat[4].name = "たろう,Taro the Magnificent";
    std::unique_ptr<QWidget> w(makeSeriesResultsWindow(app));
    QLabel* l = cell(w.get(), "lValue0_4");
    EXPECT_EQ(l->toolTip(), "66.6666666666667");
    EXPECT_NEAR(l->text().toDouble(), 66.6666666666667, 0.01);
    EXPECT_EQ(l->font().pixelSize(), ui::font(9).pixelSize());
    // The shortened text must fit in the label's contents rectangle, measured in the font the
    // label actually uses.
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
    EXPECT_EQ(cell(w.get(), "lValue1_4")->toolTip(), "") << "a value shown whole has no tooltip";

    QLabel* name = cell(w.get(), "lName4");
    EXPECT_EQ(name->toolTip(), "たろう,Taro the Magnificent");
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(name->font().pixelSize(), ui::font(9).pixelSize());
}

// Widths are given in digit advances. Five digits leave room for 57.14. Two digits would cut into
// the whole number, which fittedText keeps anyway. Text that is not a number is cut at the end and
// given an ellipsis.
TEST(FittedText, RoundsNumbersAndElidesTheRest) {
    const QFontMetrics m(ui::font(9));
    const int digit = m.horizontalAdvance(QStringLiteral("0"));
    EXPECT_EQ(ui::fittedText("57.1428571428571", m, digit * 5), "57.14");
    EXPECT_EQ(ui::fittedText("57.1428571428571", m, digit * 2), "57") << "never fewer than the whole number";
    EXPECT_EQ(ui::fittedText("12", m, digit * 8), "12");
    const QString name = ui::fittedText("たろう,Taro", m, m.horizontalAdvance("たろう,T"));
    EXPECT_TRUE(name.endsWith(QChar(0x2026)));
    EXPECT_TRUE(name.startsWith("たろ"));
}

}  // namespace
