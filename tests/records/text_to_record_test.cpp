/*
 * Checks the path from pasted text back to a record. TextToFu scans the text into a TextReading of
 * suits, ranks and winner marks, textReadingProblem explains when that reading is not a whole
 * record, and recordFromText combines a good reading with a TextContract holding what the window's
 * buttons set. Round trips start from a fixture, pass through FuToText, and compare tricks and
 * winners with the original. Other tests cover the symbol spellings accepted, the 1000-character
 * and list limits, the messages for refused texts, how contract fields become the adjutant card
 * and bid, and the order of the adjutant choices.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "records/record_fixtures.h"
#include "records/text_form.h"
#include "records/text_to_record.h"

using namespace tarvello;

namespace {

// The part of the text form players paste: the role line and the ten tricks.
QString pastedPart(const NpfRecord& r) {
    return FuToText(r).split(QLatin1Char('\n')).mid(4, 11).join(QLatin1Char('\n'));
}

// Copies trump and Napoleon and writes the bid as digits, the way the bid box would hold it; the
// adjutant keeps its default.
TextContract contractOf(const NpfRecord& r) {
    TextContract c;
    c.trump = r.trump;
    c.napoleon = r.napoleon;
    c.bidText = QString::number(r.bid);
    return c;
}

// Read-back cells are plain cards, while the original may hold values such as the joker's 52 to 55
// that print alike, so each original cell goes through plainCard before the comparison.
void expectSameTricks(const NpfRecord& read, const NpfRecord& original) {
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat)
            EXPECT_EQ(read.tricks[t][seat], plainCard(original.tricks[t][seat])) << "trick " << t << " seat " << seat;
        EXPECT_EQ(read.winners[t], original.winners[t]) << "trick " << t;
    }
}

// Applies the swaps in order to a copy of text, each replacing every occurrence.
QString replaced(QString text, std::initializer_list<std::pair<const char*, const char*>> swaps) {
    for (const auto& [from, to] : swaps) text.replace(QString::fromUtf8(from), QString::fromUtf8(to));
    return text;
}

}  // namespace

TEST(TextToRecord, TheTextFormReadsBackToTheSameTricksAndWinners) {
    for (auto make : {fixtures::heartGame, fixtures::noTrumpSolo, fixtures::adjutantDiscarded}) {
        const NpfRecord original = make();
        const TextReading reading = TextToFu(pastedPart(original));
        ASSERT_FALSE(textReadingProblem(reading)) << textReadingProblem(reading)->toStdString();
        // Trump, bid and Napoleon can only come from the contract, since the pasted part has no
        // contract line.
        const NpfRecord r = recordFromText(reading, contractOf(original));
        expectSameTricks(r, original);
        // The discards are the cards nobody played, in ascending order, and
        // the kitty is unknown.
        int16_t discards[3] = {original.discards[0], original.discards[1], original.discards[2]};
        std::sort(discards, discards + 3);
        EXPECT_TRUE(std::equal(discards, discards + 3, r.discards));
        EXPECT_FALSE(FuHasYamafuda(r));
        EXPECT_EQ(r.trump, original.trump);
        EXPECT_EQ(r.bid, original.bid);
        EXPECT_EQ(r.napoleon, original.napoleon);
    }
}

// Each variant rewrites the canonical paste with other spellings of suits, ranks, marks or
// spacing, and every one must read to the same tricks. The joker stays lowercase "jo", so the
// full-width letter swap leaves it alone. In the last variant each cell becomes its own line, with
// the joker's leading space removed.
TEST(TextToRecord, EverySymbolVariantReadsAlike) {
    const NpfRecord original = fixtures::heartGame();
    const QString canonical = pastedPart(original);
    const struct { const char* name; QString text; } variants[] = {
        {"latin letters and *", replaced(canonical, {{"★", "c"}, {"◇", "d"}, {"▽", "h"}, {"▲", "s"}, {"◎", "*"}})},
        {"katakana and ○", replaced(canonical, {{"★", "ク"}, {"◇", "ダ"}, {"▽", "ハ"}, {"▲", "ス"}, {"◎", "○"}})},
        {"half-width katakana and ☆", replaced(canonical, {{"★", "ｸ"}, {"◇", "ﾀ"}, {"▽", "ﾊ"}, {"▲", "ｽ"}, {"◎", "☆"}})},
        {"full-width letters", replaced(canonical, {{"T", "Ｔ"}, {"J", "Ｊ"}, {"Q", "Ｑ"}, {"K", "Ｋ"}, {"A", "Ａ"}})},
        {"tens as 10", replaced(canonical, {{"T", "10"}})},
        {"tens as full-width 10", replaced(canonical, {{"T", "１０"}})},
        {"full-width digits", replaced(canonical, {{"2", "２"}, {"3", "３"}, {"4", "４"}, {"5", "５"}, {"6", "６"},
                                                    {"7", "７"}, {"8", "８"}, {"9", "９"}})},
        {"one card a line, no blanks", replaced(canonical, {{"　 ", "\n"}, {"◎ ", "◎\n"}, {" jo", "jo"}})},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        const TextReading reading = TextToFu(v.text);
        ASSERT_FALSE(textReadingProblem(reading)) << textReadingProblem(reading)->toStdString();
        expectSameTricks(recordFromText(reading, contractOf(original)), original);
    }
}

TEST(TextToRecord, TheWholeTextFormReadsAsItsTrickPart) {
    // Contract, kitty and discard lines hold card symbols too; pasting the
    // whole form gives the same record as pasting its trick part.
    for (auto make : {fixtures::heartGame, fixtures::noTrumpSolo, fixtures::adjutantDiscarded}) {
        const NpfRecord original = make();
        const TextReading whole = TextToFu(FuToText(original));
        ASSERT_FALSE(textReadingProblem(whole)) << textReadingProblem(whole)->toStdString();
        const TextContract contract = contractOf(original);
        // Whole NpfRecords are compared, so the discards and every other field must match as well
        // as the tricks.
        EXPECT_EQ(recordFromText(whole, contract), recordFromText(TextToFu(pastedPart(original)), contract));
    }
}

// The last ◎ of the paste closes trick 10. Padding with dashes makes it exactly the 1000th
// character, so the reading succeeds and the extra cards and marks after it are ignored; otherwise
// they would repeat ▲A and ★2 and add marks. One more leading dash pushes that mark to the 1001st
// character, so only 9 marks are seen and the reading fails.
TEST(TextToRecord, ReadsOnlyTheFirstThousandCharacters) {
    const QString text = pastedPart(fixtures::heartGame());
    const int lastMark = static_cast<int>(text.lastIndexOf(QStringLiteral("◎")));
    const QString upToLastMark = text.left(lastMark + 1);

    // Worked: if the text up to and including the last ◎ has N characters, 1000 − N dashes go in
    // front, so that ◎ lands at index 999.
    const QString lastMarkIsTheThousandth = QString(1000 - upToLastMark.size(), QLatin1Char('-')) + upToLastMark;
    const QString extra = QStringLiteral("▲A◎ ★2◎ junk");
    EXPECT_FALSE(textReadingProblem(TextToFu(lastMarkIsTheThousandth + extra)));

    const TextReading oneLate = TextToFu(QLatin1Char('-') + lastMarkIsTheThousandth);
    ASSERT_TRUE(textReadingProblem(oneLate));
    EXPECT_EQ(oneLate.marksSeen, 9);
}

TEST(TextToRecord, RefusesTextsThatDoNotMakeAWholeRecord) {
    const QString good = pastedPart(fixtures::heartGame());
    // lines[0] is the role line and lines[t] is trick t, so twelveTricks repeats tricks 1 and 2.
    QStringList lines = good.split(QLatin1Char('\n'));
    const QString twelveTricks = good + QLatin1Char('\n') + lines[1] + QLatin1Char('\n') + lines[2];
    // Trick 4's ◎ becomes a full-width space, which keeps the spacing, and a second ◎ goes at the
    // end of trick 5.
    QString markMoved = good;
    markMoved.replace(lines[4], QString(lines[4]).replace(QStringLiteral("◎"), QStringLiteral("　")));
    markMoved.replace(lines[5], lines[5] + QStringLiteral("◎"));
    // ▽7 becomes ★4, a card already played in trick 1, so ★4 appears twice.
    const QString duplicate = QString(good).replace(QStringLiteral("▽7"), QStringLiteral("★4"));
    // Dropping the 7 leaves one suit symbol with no rank.
    const QString missingRank = QString(good).replace(QStringLiteral("▽7"), QStringLiteral("▽"));
    // Trick 6's mark moved in front of its first card, where it stands just
    // after the five cards of trick 5.
    QString markEarly = good;
    markEarly.replace(lines[6], QStringLiteral("◎") + QString(lines[6]).replace(QStringLiteral("◎"), QStringLiteral("　")));

    // The counts in the messages follow the text. Appending ▽5 gives 51 suits and 51 ranks, twelve
    // tricks give 60 of each and 12 marks, and one extra ◎ gives 11 marks over the 50 cards. A
    // misplaced mark is reported by the trick it belongs to.
    const struct { const char* name; QString text; const char* found; } cases[] = {
        {"empty", QString(), "スート0個、数字0個、勝者の印0個"},
        {"a stray card after the tricks", good + QStringLiteral("\n▽5"), "スート51個、数字51個"},
        {"twelve tricks", twelveTricks, "スート60個、数字60個、勝者の印12個"},
        {"a rank missing", missingRank, "数字49個"},
        {"a card twice", duplicate, "★4 が2回"},
        {"a trick with two marks and one with none", markMoved, "4巡目の勝者の印"},
        {"a mark one trick too early", markEarly, "6巡目の勝者の印"},
        {"eleven marks", good + QStringLiteral("◎"), "スート50個、数字50個、勝者の印11個"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> problem = textReadingProblem(TextToFu(c.text));
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.found))) << problem->toStdString();
    }
}

// Each repeat of "j▲A◎" is four characters, so only the first 250 repeats fall within the 1000
// characters read, and marksSeen is 250. The suit and rank lists stop at kTextListBound and the
// mark list at 10, and the reading is still refused.
TEST(TextToRecord, LongPastesStopAtTheListBounds) {
    QString flood;
    for (int i = 0; i < 400; ++i) flood += QStringLiteral("j▲A◎");
    const TextReading r = TextToFu(flood);
    EXPECT_EQ(r.suitCount, kTextListBound);
    EXPECT_EQ(r.rankCount, kTextListBound);
    EXPECT_EQ(r.markCount, 10);
    EXPECT_EQ(r.marksSeen, 250);
    EXPECT_TRUE(textReadingProblem(r));
}

// Each adjutant choice becomes a card through the contract's trump. With trump 0, RightBower gives
// CJ and LeftBower gives SJ; with trump 2, LeftBower gives DJ. TrumpAce and TrumpTwo give the
// trump suit's ace and 2. In the rows here, Mighty, Joker and HeartQueen give SA, Jo and HQ.
TEST(TextToRecord, TheContractComesFromTheWindowsButtons) {
    const TextReading reading = TextToFu(pastedPart(fixtures::heartGame()));
    const struct { AdjutantChoice choice; int trump; const char* card; } adjutants[] = {
        {AdjutantChoice::Mighty, 2, "SA"},     {AdjutantChoice::Joker, 2, "Jo"},
        {AdjutantChoice::RightBower, 0, "CJ"}, {AdjutantChoice::LeftBower, 0, "SJ"},
        {AdjutantChoice::LeftBower, 2, "DJ"},  {AdjutantChoice::TrumpAce, 1, "DA"},
        {AdjutantChoice::TrumpAce, 3, "SA"},   {AdjutantChoice::TrumpTwo, 3, "S2"},
        {AdjutantChoice::HeartQueen, 0, "HQ"},
    };
    for (const auto& a : adjutants) {
        TextContract c;
        c.trump = static_cast<int16_t>(a.trump);
        c.adjutant = a.choice;
        EXPECT_EQ(recordFromText(reading, c).adjutantCard, fixtures::card(a.card)) << a.card;
    }
    // The bid comes from the start of the box: "1a" gives 1, an empty or non-numeric box gives 0,
    // and "205" gives 20.
    const struct { const char* box; int bid; } bids[] = {{"13", 13}, {"1a", 1}, {"", 0}, {"x", 0}, {"205", 20}};
    for (const auto& b : bids) {
        TextContract c;
        c.bidText = QString::fromUtf8(b.box);
        EXPECT_EQ(recordFromText(reading, c).bid, b.bid) << b.box;
    }
}

// Stepping forward from Mighty goes through eight choices in the listed order and back to Mighty.
// With false, HeartQueen steps straight to Mighty, passing over その他.
TEST(TextToRecord, AdjutantChoicesCycleAsTheWindowsShowThem) {
    AdjutantChoice c = AdjutantChoice::Mighty;
    QStringList seen;
    // The text is taken before each step, so eight steps leave c at the starting choice again.
    for (int i = 0; i < 8; ++i, c = nextAdjutantChoice(c, true)) seen << adjutantChoiceText(c);
    EXPECT_EQ(seen.join(QLatin1Char(',')),
              QStringLiteral("マイティ,ジョーカー,正ジャック,裏ジャック,切り札Ａ,切り札２,ハートＱ,その他"));
    EXPECT_EQ(c, AdjutantChoice::Mighty);
    EXPECT_EQ(nextAdjutantChoice(AdjutantChoice::HeartQueen, false), AdjutantChoice::Mighty);
}
