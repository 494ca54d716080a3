/*
 * Checks that FuToText and FuToHtml turn three fixture games into exactly the expected strings,
 * and that a GameState loaded with putRecord renders the same as its record. It also checks how
 * the adjutant card is named in the contract line and HTML header, which seat adjutantSeat
 * reports, and that trick cells 52 to 55 all print as the joker. The record_fixtures.h factories
 * are the shared input: each test builds a fresh record and, where a case needs it, changes one
 * field such as trump, adjutantCard or a trick cell. Table-driven tests wrap each row in
 * SCOPED_TRACE so a failure names its row.
 */
#include <gtest/gtest.h>

#include "records/record_fixtures.h"
#include "records/text_form.h"

using namespace tarvello;

namespace {

// One rendering case: a label for SCOPED_TRACE, a fixture factory, and the full text and HTML
// forms the record must produce byte for byte.
struct FormCase {
    const char* name;
    // A factory rather than a record, so each pass of the loop gets an untouched copy.
    NpfRecord (*record)();
    const char* text;
    const char* html;
};

// In each text form the first line is the contract (trump and count, then the adjutant), then the
// kitty (山札), the discards (捨札), a blank line, the role line, and one line per trick with ◎ after
// the winning card; a ten is written T and the joker " jo". The HTML writes ten as 10 and the
// joker as Jo, marks winners with ☆, puts 発 after the adjutant card where it was played, and
// shades the Napoleon's and adjutant's header cells lightblue. Each suit symbol pairs with one
// image: ★ with ku.gif, ◇ da.gif, ▽ ha.gif, ▲ sp.gif. In the second and third cases no seat is
// marked 副官.
const FormCase kFormCases[] = {
    {"network Joker lead, Joker in the kitty, adjutant revealed", fixtures::heartGame,
            "▽13枚　▽12\n"
            "山札：▲6 jo　 ★A \n"
            "捨札：◇2 ★T ▲Q \n"
            "\n"
            "連合　ナポ　副官　連合　連合　\n"
            "★4　 ◇6　 ▲K　 ★Q◎ ◇Q　 \n"
            "▽7　 ▲A　 ★7　 ▲J　 ◇5◎ \n"
            "★A◎ ▽T　 ▽Q　 ▽4　  jo　 \n"
            "◇T　 ▲4◎ ▲3　 ◇3　 ◇K　 \n"
            "▲2　 ◇J　 ▲7◎ ▽K　 ▽J　 \n"
            "★K◎ ★5　 ◇9　 ▲T　 ▽3　 \n"
            "◇A　 ◇8　 ▲8◎ ★2　 ▽5　 \n"
            "▲5　 ★3　 ▲9　 ★8　 ◇4◎ \n"
            "▽2　 ▲6　 ▽8　 ▽6◎ ▽9　 \n"
            "★9　 ◇7　 ★6　 ▽A　 ★J◎ \n",
            "<html><head><title>ナポレオン譜</title></head><body bgcolor=lightcyan>ナポレオン：Ｂ　<img src='help/ha.gif'>13枚<br>副官:<img src='help/ha.gif'>12<br>山札:<img src='help/sp.gif'>6Jo<img src='help/ku.gif'>A<br>捨て札：<img src='help/da.gif'>2<img src='help/ku.gif'>10<img src='help/sp.gif'>Q<p><table border=3 bgcolor=lightyellow>"
            "<tr><td>Ａ(連)<td bgcolor=lightblue>Ｂ(ナ)<td bgcolor=lightblue>Ｃ(副)<td>Ｄ(連)<td>Ｅ(連)"
            "<tr><td><img src='help/ku.gif'>4<td><img src='help/da.gif'>6<td><img src='help/sp.gif'>K<td><img src='help/ku.gif'>Q☆<td><img src='help/da.gif'>Q"
            "<tr><td><img src='help/ha.gif'>7<td><img src='help/sp.gif'>A<td><img src='help/ku.gif'>7<td><img src='help/sp.gif'>J<td><img src='help/da.gif'>5☆"
            "<tr><td><img src='help/ku.gif'>A☆<td><img src='help/ha.gif'>10<td><img src='help/ha.gif'>Q発<td><img src='help/ha.gif'>4<td>Jo"
            "<tr><td><img src='help/da.gif'>10<td><img src='help/sp.gif'>4☆<td><img src='help/sp.gif'>3<td><img src='help/da.gif'>3<td><img src='help/da.gif'>K"
            "<tr><td><img src='help/sp.gif'>2<td><img src='help/da.gif'>J<td><img src='help/sp.gif'>7☆<td><img src='help/ha.gif'>K<td><img src='help/ha.gif'>J"
            "<tr><td><img src='help/ku.gif'>K☆<td><img src='help/ku.gif'>5<td><img src='help/da.gif'>9<td><img src='help/sp.gif'>10<td><img src='help/ha.gif'>3"
            "<tr><td><img src='help/da.gif'>A<td><img src='help/da.gif'>8<td><img src='help/sp.gif'>8☆<td><img src='help/ku.gif'>2<td><img src='help/ha.gif'>5"
            "<tr><td><img src='help/sp.gif'>5<td><img src='help/ku.gif'>3<td><img src='help/sp.gif'>9<td><img src='help/ku.gif'>8<td><img src='help/da.gif'>4☆"
            "<tr><td><img src='help/ha.gif'>2<td><img src='help/sp.gif'>6<td><img src='help/ha.gif'>8<td><img src='help/ha.gif'>6☆<td><img src='help/ha.gif'>9"
            "<tr><td><img src='help/ku.gif'>9<td><img src='help/da.gif'>7<td><img src='help/ku.gif'>6<td><img src='help/ha.gif'>A<td><img src='help/ku.gif'>J☆</table></body></html>\n"},
    {"no trump, no kitty, solo Napoleon", fixtures::noTrumpSolo,
            "NT14枚　◇1\n"
            "山札：★2 ★2 ★2 \n"
            "捨札：★4 ▽7 ▲9 \n"
            "\n"
            "ナポ　連合　連合　連合　連合　\n"
            "◇A　 ▽J　  jo　 ▽K　 ★9◎ \n"
            "◇5　 ★7　 ◇Q◎ ★Q　 ▽6　 \n"
            "▽Q　 ◇J　 ◇8　 ▲4　 ▽3◎ \n"
            "◇T　 ★T　 ▲8◎ ◇7　 ▲K　 \n"
            "▽8　 ▲5　 ◇2◎ ▽A　 ◇4　 \n"
            "★A　 ★2　 ★3　 ▽9◎ ★J　 \n"
            "▲T　 ▽5◎ ▲Q　 ▽T　 ▽2　 \n"
            "▽4　 ▲J　 ▲2　 ★5◎ ▲6　 \n"
            "◇3　 ▲3　 ◇6　 ◇9◎ ▲7　 \n"
            "★K　 ◇K　 ▲A　 ★8　 ★6◎ \n",
            "<html><head><title>ナポレオン譜</title></head><body bgcolor=lightcyan>ナポレオン：Ａ　ノートランプ14枚<br>副官:<img src='help/da.gif'>1<br>山札:<img src='help/ku.gif'>2<img src='help/ku.gif'>2<img src='help/ku.gif'>2<br>捨て札：<img src='help/ku.gif'>4<img src='help/ha.gif'>7<img src='help/sp.gif'>9<p><table border=3 bgcolor=lightyellow>"
            "<tr><td bgcolor=lightblue>Ａ(ナ)<td>Ｂ(連)<td>Ｃ(連)<td>Ｄ(連)<td>Ｅ(連)"
            "<tr><td><img src='help/da.gif'>A発<td><img src='help/ha.gif'>J<td>Jo<td><img src='help/ha.gif'>K<td><img src='help/ku.gif'>9☆"
            "<tr><td><img src='help/da.gif'>5<td><img src='help/ku.gif'>7<td><img src='help/da.gif'>Q☆<td><img src='help/ku.gif'>Q<td><img src='help/ha.gif'>6"
            "<tr><td><img src='help/ha.gif'>Q<td><img src='help/da.gif'>J<td><img src='help/da.gif'>8<td><img src='help/sp.gif'>4<td><img src='help/ha.gif'>3☆"
            "<tr><td><img src='help/da.gif'>10<td><img src='help/ku.gif'>10<td><img src='help/sp.gif'>8☆<td><img src='help/da.gif'>7<td><img src='help/sp.gif'>K"
            "<tr><td><img src='help/ha.gif'>8<td><img src='help/sp.gif'>5<td><img src='help/da.gif'>2☆<td><img src='help/ha.gif'>A<td><img src='help/da.gif'>4"
            "<tr><td><img src='help/ku.gif'>A<td><img src='help/ku.gif'>2<td><img src='help/ku.gif'>3<td><img src='help/ha.gif'>9☆<td><img src='help/ku.gif'>J"
            "<tr><td><img src='help/sp.gif'>10<td><img src='help/ha.gif'>5☆<td><img src='help/sp.gif'>Q<td><img src='help/ha.gif'>10<td><img src='help/ha.gif'>2"
            "<tr><td><img src='help/ha.gif'>4<td><img src='help/sp.gif'>J<td><img src='help/sp.gif'>2<td><img src='help/ku.gif'>5☆<td><img src='help/sp.gif'>6"
            "<tr><td><img src='help/da.gif'>3<td><img src='help/sp.gif'>3<td><img src='help/da.gif'>6<td><img src='help/da.gif'>9☆<td><img src='help/sp.gif'>7"
            "<tr><td><img src='help/ku.gif'>K<td><img src='help/da.gif'>K<td><img src='help/sp.gif'>A<td><img src='help/ku.gif'>8<td><img src='help/ku.gif'>6☆</table></body></html>\n"},
    {"adjutant card discarded, never played", fixtures::adjutantDiscarded,
            "▲16枚　裏ジャック\n"
            "山札：◇3 ▽A ★2 \n"
            "捨札：★J ◇3 ▽5 \n"
            "\n"
            "連合　連合　連合　連合　ナポ　\n"
            "▽3◎  jo　 ★A　 ◇8　 ★5　 \n"
            "◇K　 ◇T◎ ▲Q　 ★K　 ★8　 \n"
            "▲J　 ▽4　 ▽2　 ▲K◎ ◇4　 \n"
            "◇Q　 ★Q◎ ★3　 ◇9　 ★7　 \n"
            "★4　 ▲5　 ▽T◎ ▲2　 ▽7　 \n"
            "▽8　 ★9　 ▲8　 ▽6◎ ◇J　 \n"
            "▽Q　 ▽J　 ▲7◎ ◇2　 ◇5　 \n"
            "▽A　 ◇7　 ▲9　 ★2◎ ▲T　 \n"
            "★6　 ▲A　 ▲6　 ▽9　 ▲4◎ \n"
            "◇A　 ★T　 ▽K　 ▲3◎ ◇6　 \n",
            "<html><head><title>ナポレオン譜</title></head><body bgcolor=lightcyan>ナポレオン：Ｅ　<img src='help/sp.gif'>16枚<br>副官:裏ジャック<br>山札:<img src='help/da.gif'>3<img src='help/ha.gif'>A<img src='help/ku.gif'>2<br>捨て札：<img src='help/ku.gif'>J<img src='help/da.gif'>3<img src='help/ha.gif'>5<p><table border=3 bgcolor=lightyellow>"
            "<tr><td>Ａ(連)<td>Ｂ(連)<td>Ｃ(連)<td>Ｄ(連)<td bgcolor=lightblue>Ｅ(ナ)"
            "<tr><td><img src='help/ha.gif'>3☆<td>Jo<td><img src='help/ku.gif'>A<td><img src='help/da.gif'>8<td><img src='help/ku.gif'>5"
            "<tr><td><img src='help/da.gif'>K<td><img src='help/da.gif'>10☆<td><img src='help/sp.gif'>Q<td><img src='help/ku.gif'>K<td><img src='help/ku.gif'>8"
            "<tr><td><img src='help/sp.gif'>J<td><img src='help/ha.gif'>4<td><img src='help/ha.gif'>2<td><img src='help/sp.gif'>K☆<td><img src='help/da.gif'>4"
            "<tr><td><img src='help/da.gif'>Q<td><img src='help/ku.gif'>Q☆<td><img src='help/ku.gif'>3<td><img src='help/da.gif'>9<td><img src='help/ku.gif'>7"
            "<tr><td><img src='help/ku.gif'>4<td><img src='help/sp.gif'>5<td><img src='help/ha.gif'>10☆<td><img src='help/sp.gif'>2<td><img src='help/ha.gif'>7"
            "<tr><td><img src='help/ha.gif'>8<td><img src='help/ku.gif'>9<td><img src='help/sp.gif'>8<td><img src='help/ha.gif'>6☆<td><img src='help/da.gif'>J"
            "<tr><td><img src='help/ha.gif'>Q<td><img src='help/ha.gif'>J<td><img src='help/sp.gif'>7☆<td><img src='help/da.gif'>2<td><img src='help/da.gif'>5"
            "<tr><td><img src='help/ha.gif'>A<td><img src='help/da.gif'>7<td><img src='help/sp.gif'>9<td><img src='help/ku.gif'>2☆<td><img src='help/sp.gif'>10"
            "<tr><td><img src='help/ku.gif'>6<td><img src='help/sp.gif'>A<td><img src='help/sp.gif'>6<td><img src='help/ha.gif'>9<td><img src='help/sp.gif'>4☆"
            "<tr><td><img src='help/da.gif'>A<td><img src='help/ku.gif'>10<td><img src='help/ha.gif'>K<td><img src='help/sp.gif'>3☆<td><img src='help/da.gif'>6</table></body></html>\n"},
};

}  // namespace

// toStdString yields UTF-8, so each form is compared byte for byte with the UTF-8 literal; one
// misplaced full-width space or a dropped final newline fails the case.
TEST(RecordForms, TextAndHtmlAreExactlyTheGamesOwnForms) {
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.name);
        const NpfRecord r = c.record();
        EXPECT_EQ(FuToText(r).toStdString(), c.text);
        EXPECT_EQ(FuToHtml(r).toStdString(), c.html);
    }
}

// FuToText and FuToHtml also take a GameState; after putRecord, the state's forms must equal those
// of the heartGame record itself, compared as QStrings.
TEST(RecordForms, GameStateFormsAreThoseOfItsRecord) {
    GameState s;
    putRecord(s, fixtures::heartGame());
    EXPECT_EQ(FuToText(s), FuToText(fixtures::heartGame()));
    EXPECT_EQ(FuToHtml(s), FuToHtml(fixtures::heartGame()));
}

// Each row sets trump and adjutantCard on heartGame and checks how the adjutant is named. SA is
// マイティ under trump 3 and 5 alike. Jack names depend on trump: under trump 1, DJ is 正ジャック and HJ is
// 裏ジャック; under trump 0, SJ is 裏ジャック; under trump 5, SJ has no name and reads ▲11. Any other card
// is its suit and number, with 13 for the king and 10 for the ten.
TEST(RecordForms, NamesTheAdjutantCardAsPlayersDo) {
    struct NameCase { int trump; const char* card; const char* text; const char* html; };
    const NameCase cases[] = {
        {3, "SA", "マイティ", "マイティ"},
        {5, "SA", "マイティ", "マイティ"},
        {0, "Jo", "ジョーカー", "ジョーカー"},
        {1, "DJ", "正ジャック", "正ジャック"},
        {1, "HJ", "裏ジャック", "裏ジャック"},
        {0, "SJ", "裏ジャック", "裏ジャック"},
        {5, "SJ", "▲11", "<img src='help/sp.gif'>11"},
        {2, "CK", "★13", "<img src='help/ku.gif'>13"},
        {2, "CT", "★10", "<img src='help/ku.gif'>10"},
        {2, "C2", "★2", "<img src='help/ku.gif'>2"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.card);
        NpfRecord r = fixtures::heartGame();
        r.trump = static_cast<int16_t>(c.trump);
        r.adjutantCard = fixtures::card(c.card);
        const QString contract = FuToText(r).section(QLatin1Char('\n'), 0, 0);
        EXPECT_TRUE(contract.endsWith(QString::fromUtf8(c.text))) << contract.toStdString();
        // In the HTML the name follows 副官: directly, either as text or as the suit image and
        // number.
        EXPECT_TRUE(FuToHtml(r).contains(QStringLiteral("副官:") + QString::fromUtf8(c.html)));
    }
}

// adjutantSeat gives the 0-based seat (A is 0) of the player who played the adjutant card. It
// gives -1 when the Napoleon played it, whether leading or following, and when the card lies in
// the discards and was never played.
TEST(RecordForms, TheAdjutantSeatIsWhoPlayedTheCardUnlessItWasTheNapoleon) {
    NpfRecord napoleonsOwnLater = fixtures::heartGame();  // Napoleon B plays the heart 10 in trick 3
    napoleonsOwnLater.adjutantCard = fixtures::card("HT");
    const struct {
        const char* name;
        NpfRecord record;
        int seat;
    } cases[] = {
        {"seat C plays the heart Q", fixtures::heartGame(), 2},
        {"the Napoleon leads his own diamond A", fixtures::noTrumpSolo(), -1},
        {"the Napoleon follows with his own card", napoleonsOwnLater, -1},
        {"the card lies among the discards", fixtures::adjutantDiscarded(), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(adjutantSeat(c.record), c.seat) << c.name;
}

TEST(RecordForms, NetworkJokerCellsAreTheJokerWhateverSuitWasAsked) {
    for (int16_t cell : {52, 53, 54, 55}) {
        NpfRecord r = fixtures::heartGame();
        r.tricks[2][4] = cell;
        r.adjutantCard = kJoker;
        // trickLineText(r, 2) builds only that trick's line; the cell's trailing full-width space
        // and space are part of the expected end.
        EXPECT_TRUE(trickLineText(r, 2).endsWith(QStringLiteral(" jo　 "))) << cell;
        EXPECT_TRUE(FuToHtml(r).contains(QStringLiteral("<td>Jo発<tr>"))) << cell;
        EXPECT_EQ(adjutantSeat(r), 4) << cell;
    }
}
