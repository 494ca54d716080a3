#include "records/text_to_record.h"

#include "core/game_state.h"
#include "records/text_form.h"

namespace tarvello {

namespace {

enum class Kind { None, Suit, Rank, Joker, Mark };

struct Meaning { Kind kind; int16_t value; };

Meaning meaningOf(char16_t ch) {
    switch (ch) {
    case u'★': case u'c': case u'ク': case u'ｸ': return {Kind::Suit, 0};
    case u'◇': case u'd': case u'ダ': case u'ﾀ': return {Kind::Suit, 1};
    case u'▽': case u'h': case u'ハ': case u'ﾊ': return {Kind::Suit, 2};
    case u'▲': case u's': case u'ス': case u'ｽ': return {Kind::Suit, 3};
    case u'0': case u'０': case u'T': case u'Ｔ': return {Kind::Rank, 8};
    case u'J': case u'Ｊ': return {Kind::Rank, 9};
    case u'Q': case u'Ｑ': return {Kind::Rank, 10};
    case u'K': case u'Ｋ': return {Kind::Rank, 11};
    case u'A': case u'Ａ': return {Kind::Rank, 12};
    case u'j': return {Kind::Joker, 0};
    case u'*': case u'◎': case u'○': case u'☆': return {Kind::Mark, 0};
    default: break;
    }
    // A "1" is not read, so "10" is a ten by its "0".
    if (ch >= u'2' && ch <= u'9') return {Kind::Rank, static_cast<int16_t>(ch - u'2')};
    if (ch >= u'２' && ch <= u'９') return {Kind::Rank, static_cast<int16_t>(ch - u'２')};
    return {Kind::None, 0};
}

// The whole text form begins with the contract line ("▲14枚　ジョーカー"),
// the kitty ("山札：") and the discards ("捨札："), whose card symbols would
// be read as tricks. Players paste the whole form as often as its trick
// part, so those lines are passed over; no trick line holds these words.
bool isContractOrAsideLine(const QString& line) {
    const QString t = line.trimmed();
    return t.contains(u'枚') || t.startsWith(QStringLiteral("山札")) || t.startsWith(QStringLiteral("捨札"));
}

}  // namespace

int16_t TextReading::card(int i) const {
    if (i < 0 || i >= kTextListBound) return 0;
    return suits[i] == 4 ? kJoker : cardOf(suits[i], ranks[i]);
}

TextReading TextToFu(const QString& text) {
    TextReading r;
    const QString part = text.left(kTextReadLimit);
    bool skipping = false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar qc = part[i];
        if (i == 0 || part[i - 1] == QLatin1Char('\n')) {
            const qsizetype end = part.indexOf(QLatin1Char('\n'), i);
            skipping = isContractOrAsideLine(part.mid(i, end < 0 ? -1 : end - i));
        }
        if (skipping) continue;
        const Meaning m = meaningOf(qc.unicode());
        switch (m.kind) {
        case Kind::None: break;
        case Kind::Suit:
            ++r.suitsSeen;
            if (r.suitCount < kTextListBound) r.suits[r.suitCount++] = m.value;
            break;
        case Kind::Rank:
            ++r.ranksSeen;
            if (r.rankCount < kTextListBound) r.ranks[r.rankCount++] = m.value;
            break;
        case Kind::Joker:
            // The Joker is a suit mark and a rank at once; no rank is stored.
            ++r.suitsSeen;
            ++r.ranksSeen;
            if (r.suitCount < kTextListBound) r.suits[r.suitCount++] = 4;
            if (r.rankCount < kTextListBound) ++r.rankCount;
            break;
        case Kind::Mark:
            ++r.marksSeen;
            if (r.markCount < 10) {
                // The mark follows the winning card: the seat of the card read last.
                r.winners[r.markCount] = static_cast<int16_t>((r.suitCount + 4) % 5);
                r.marksAfter[r.markCount] = static_cast<int16_t>(r.suitCount);
                ++r.markCount;
            }
            break;
        }
    }
    return r;
}

std::optional<QString> textReadingProblem(const TextReading& r) {
    if (r.suitsSeen != 50 || r.ranksSeen != 50 || r.marksSeen != 10) {
        return QStringLiteral("読み取れたのはスート%1個、数字%2個、勝者の印%3個でした"
                              "（カード50枚と勝者の印10個が必要です）。")
            .arg(r.suitsSeen)
            .arg(r.ranksSeen)
            .arg(r.marksSeen);
    }
    bool seen[53] = {};
    for (int i = 0; i < 50; ++i) {
        const int16_t c = r.card(i);
        if (seen[c])
            return QStringLiteral("%1 が2回出てきます（%2巡目）。").arg(cardText(c).trimmed()).arg(i / 5 + 1);
        seen[c] = true;
    }
    for (int t = 0; t < 10; ++t) {
        const int after = r.marksAfter[t];
        if (after <= t * 5 || after > t * 5 + 5)
            return QStringLiteral("%1巡目の勝者の印が、その巡のカードの後にありません。").arg(t + 1);
    }
    return std::nullopt;
}

NpfRecord recordFromText(const TextReading& reading, const TextContract& contract) {
    NpfRecord r;
    bool played[53] = {};
    for (int i = 0; i < 50; ++i) {
        const int16_t c = reading.card(i);
        r.tricks[i / 5][i % 5] = c;
        played[c] = true;
    }
    for (int t = 0; t < 10; ++t) r.winners[t] = reading.winners[t];
    int k = 0;
    for (int16_t c = 0; c <= 52 && k < 3; ++c)
        if (!played[c]) r.discards[k++] = c;
    r.trump = contract.trump;
    // The window's bid box holds two characters at most.
    r.bid = static_cast<int16_t>(leadingNumber(contract.bidText.left(2).toStdString()));
    r.napoleon = contract.napoleon;
    r.adjutantCard = adjutantCard(contract.adjutant, contract.trump);
    return r;
}

}  // namespace tarvello
