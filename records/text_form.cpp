/*
 * Turns a record into two file bodies, a plain text form and a one-line HTML page, from an
 * NpfRecord directly or from a GameState through recordOf. Both forms first find the adjutant's
 * seat from the tricks. They then write the contract, kitty and discards, a role row and ten trick
 * rows in seat order, with each winner marked. adjutantText and roleOf are shared; only the suit
 * rendering (a mark or an image tag) is passed in. A cell that is neither a suited card nor the
 * Joker prints as the question mark instead of indexing a table.
 */
#include "records/text_form.h"

namespace tarvello {

namespace {

const QString kSuitMark[4] = {QStringLiteral("★"), QStringLiteral("◇"), QStringLiteral("▽"),
                              QStringLiteral("▲")};
const QString kSuitPicture[4] = {
    QStringLiteral("<img src='help/ku.gif'>"), QStringLiteral("<img src='help/da.gif'>"),
    QStringLiteral("<img src='help/ha.gif'>"), QStringLiteral("<img src='help/sp.gif'>")};
const QString kSeatLetter[5] = {QStringLiteral("Ａ"), QStringLiteral("Ｂ"), QStringLiteral("Ｃ"),
                                QStringLiteral("Ｄ"), QStringLiteral("Ｅ")};
// Indexed by rankOf: 0 gives '2', 8 gives 'T' and 12 gives 'A', the same ranks TextToFu reads
// back; the fourteenth byte is the string's terminator.
constexpr char kTextRank[14] = "23456789TJQKA";

// Codes no writer produces (an empty slot of a game never finished) are shown
// as a question mark rather than read past a table.
const QString kUnknown = QStringLiteral("？");

// Takes 53..55 too, codes that plainCard folds to a card, so a cell is range-checked before
// plainCard is applied to it.
bool isCard(int16_t c) { return c >= 0 && c <= 55; }
bool isJoker(int16_t c) { return plainCard(c) == kJoker; }

QString seatLetter(int seat) { return isSeat(seat) ? kSeatLetter[seat] : kUnknown; }

QString textRank(int16_t c) { return QString(QLatin1Char(kTextRank[rankOf(c)])); }

// A to K counted 1..13, as players name a card by number.
int cardNumber(int16_t c) { return (rankOf(c) + 1) % 13 + 1; }

// Names the adjutant card the way both forms do; `suited` renders any other
// card (suit mark or picture followed by its number).
template <typename Suited>
QString adjutantText(const NpfRecord& r, Suited suited) {
    const int16_t c = r.adjutantCard;
    const AdjutantKind kind = adjutantKind(c, r.trump);
    // A special kind is named outright, whatever the trump; only an ordinary card reaches the
    // suited callback.
    if (kind != AdjutantKind::Other) return QString::fromUtf8(adjutantKindName(kind));
    // An ordinary code that is not a suited card stops here, before suitOf picks from a table.
    if (!isSuited(c)) return kUnknown;
    return suited(c);
}

enum class RoleOf { Napoleon, Adjutant, Allied };

RoleOf roleOf(const NpfRecord& r, int seat, int adjutant) {
    // Napoleon is tested first; when no adjutant has shown (-1), every other seat is Allied.
    if (seat == r.napoleon) return RoleOf::Napoleon;
    if (seat == adjutant) return RoleOf::Adjutant;
    return RoleOf::Allied;
}

// Kitty and discards: each card followed by a blank; the Joker "jo" and an
// ideographic space instead of a rank.
QString asideText(const int16_t (&cards)[3]) {
    QString text;
    for (int16_t c : cards) {
        // The Joker test comes before isSuited, so the Joker never reaches kSuitMark.
        if (isJoker(c)) text += QStringLiteral("jo　 ");
        else if (isSuited(c)) text += kSuitMark[suitOf(c)] + textRank(c) + QLatin1Char(' ');
        else text += kUnknown + QLatin1Char(' ');
    }
    return text;
}

QString htmlCard(int16_t c) {
    if (isJoker(c)) return QStringLiteral("Jo");
    if (!isSuited(c)) return kUnknown;
    return kSuitPicture[suitOf(c)] + QString::fromUtf8(rankText(rankOf(c)));
}

}  // namespace

int adjutantSeat(const NpfRecord& r) {
    // Tricks are scanned in play order, and the first cell matching the adjutant card decides. For
    // example, seat 2 playing it in trick 4 gives 2, and the Napoleon playing it gives -1. isCard
    // keeps empty or stray codes away from plainCard.
    for (const auto& trick : r.tricks)
        for (int seat = 0; seat < 5; ++seat)
            if (isCard(trick[seat]) && plainCard(trick[seat]) == r.adjutantCard)
                return seat == r.napoleon ? -1 : seat;
    return -1;
}

QString cardText(int16_t c) {
    if (isJoker(c)) return QStringLiteral(" jo");
    if (!isSuited(c)) return kUnknown;
    return kSuitMark[suitOf(c)] + textRank(c);
}

QString trickLineText(const NpfRecord& r, int trick) {
    QString line;
    for (int seat = 0; seat < 5; ++seat) {
        line += cardText(r.tricks[trick][seat]);
        // The mark comes after the winner's card because TextToFu credits a mark to the card read
        // just before it; a winner outside 0..4 marks no seat.
        line += seat == r.winners[trick] ? QStringLiteral("◎ ") : QStringLiteral("　 ");
    }
    return line;
}

QString FuToText(const NpfRecord& r) {
    const int adjutant = adjutantSeat(r);
    QString text;
    text += r.trump >= 0 && r.trump <= 3 ? kSuitMark[r.trump] : QStringLiteral("NT");
    // The "枚" makes TextToFu pass this contract line over when the form is pasted back.
    text += QString::number(r.bid) + QStringLiteral("枚　");
    // cardNumber turns rank 11 (K) into 13 and rank 12 (A) into 1, so an ordinary adjutant that is
    // the king of suit 2 reads "▽13".
    text += adjutantText(r, [](int16_t c) { return kSuitMark[suitOf(c)] + QString::number(cardNumber(c)); });
    text += QLatin1Char('\n');
    // This line and the next start with 山札 and 捨札, which TextToFu also skips, so their card
    // symbols are not taken as tricks.
    text += QStringLiteral("山札：") + asideText(r.kitty) + QLatin1Char('\n');
    text += QStringLiteral("捨札：") + asideText(r.discards) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    for (int seat = 0; seat < 5; ++seat) {
        // None of the role words holds a character that TextToFu reads, so this row adds nothing
        // when the form is read back.
        switch (roleOf(r, seat, adjutant)) {
        case RoleOf::Napoleon: text += QStringLiteral("ナポ　"); break;
        case RoleOf::Adjutant: text += QStringLiteral("副官　"); break;
        case RoleOf::Allied: text += QStringLiteral("連合　"); break;
        }
    }
    text += QLatin1Char('\n');
    for (int t = 0; t < 10; ++t) text += trickLineText(r, t) + QLatin1Char('\n');
    return text;
}

QString FuToText(const GameState& s) { return FuToText(recordOf(s)); }

QString FuToHtml(const NpfRecord& r) {
    const int adjutant = adjutantSeat(r);
    QString html = QStringLiteral("<html><head><title>ナポレオン譜</title></head><body bgcolor=lightcyan>");
    html += QStringLiteral("ナポレオン：") + seatLetter(r.napoleon) + QStringLiteral("　");
    html += r.trump >= 0 && r.trump <= 3 ? kSuitPicture[r.trump] : QStringLiteral("ノートランプ");
    html += QString::number(r.bid) + QStringLiteral("枚<br>");
    html += QStringLiteral("副官:");
    html += adjutantText(r, [](int16_t c) { return kSuitPicture[suitOf(c)] + QString::number(cardNumber(c)); });
    html += QStringLiteral("<br>山札:");
    for (int16_t c : r.kitty) html += htmlCard(c);
    html += QStringLiteral("<br>捨て札：");
    for (int16_t c : r.discards) html += htmlCard(c);
    html += QStringLiteral("<p><table border=3 bgcolor=lightyellow><tr>");
    for (int seat = 0; seat < 5; ++seat) {
        const RoleOf role = roleOf(r, seat, adjutant);
        html += role == RoleOf::Allied ? QStringLiteral("<td>") : QStringLiteral("<td bgcolor=lightblue>");
        html += kSeatLetter[seat];
        switch (role) {
        case RoleOf::Napoleon: html += QStringLiteral("(ナ)"); break;
        case RoleOf::Adjutant: html += QStringLiteral("(副)"); break;
        case RoleOf::Allied: html += QStringLiteral("(連)"); break;
        }
    }
    for (int t = 0; t < 10; ++t) {
        html += QStringLiteral("<tr>");
        for (int seat = 0; seat < 5; ++seat) {
            const int16_t c = r.tricks[t][seat];
            html += QStringLiteral("<td>") + htmlCard(c);
            // 発 marks the adjutant card wherever it was played, including the Napoleon's own play,
            // unlike adjutantSeat.
            if (isCard(c) && plainCard(c) == r.adjutantCard) html += QStringLiteral("発");
            if (seat == r.winners[t]) html += QStringLiteral("☆");
        }
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

QString FuToHtml(const GameState& s) { return FuToHtml(recordOf(s)); }

}  // namespace tarvello
