/*
 * Converts a game's record between GameState, NpfRecord and .npf text. The text is one line of 70
 * comma-separated integers ending in CRLF. The order is 50 trick cards (trick by trick, seat by
 * seat), 10 trick winners, 3 kitty cards, 3 discards, then trump, bid count, Napoleon seat and
 * adjutant card. parseNpf checks every value before it builds the record. readNpf adds reading the
 * file, and FuLoad and FuSave join these steps to GameState.
 */
#include "records/npf_file.h"

#include <vector>

#include "core/number_fields.h"
#include "core/random.h"
#include "core/text_file.h"

namespace tarvello {

namespace {

// What each of the seventy places may hold. The bid count comes from a
// two-character box in the windows that type records in, so anything such a
// box can give is accepted there.
struct Bounds { int low; int high; const char* what; };

// Index ranges follow the file order: 0..49 cards, 50..59 winners, 60..62 kitty, 63..65 discards,
// then 66 trump, 67 bid, 68 Napoleon and 69 adjutant.
Bounds boundsOf(int index) {
    // Trick cards are allowed up to 55, while the kitty, discard and adjutant cards stop at 52.
    if (index < 50) return {0, 55, "カード"};
    if (index < 60) return {0, 4, "勝者の席"};
    if (index < 63) return {0, 52, "山札のカード"};
    if (index < 66) return {0, 52, "捨札のカード"};
    switch (index) {
    // The range 0..5 lets 4 through here; it is rejected separately below.
    case 66: return {0, 5, "切り札"};
    case 67: return {-9, 99, "宣言枚数"};
    case 68: return {0, 4, "ナポレオンの席"};
    default: return {0, 52, "副官のカード"};
    }
}

// A null why lets callers such as FuLoad ignore the reason.
void fail(QString* why, const QString& text) {
    if (why) *why = text;
}

}  // namespace

NpfRecord recordOf(const GameState& s) {
    NpfRecord r;
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat) r.tricks[t][seat] = s.intFu[t][seat];
        r.winners[t] = s.intTurnWinner[t];
    }
    for (int k = 0; k < 3; ++k) {
        r.kitty[k] = s.intFu[kFuKitty][k];
        r.discards[k] = s.intFu[kFuDiscards][k];
    }
    r.trump = s.intSengenSuit;
    r.bid = s.intSengenMaisu;
    r.napoleon = s.intNapoleon;
    r.adjutantCard = s.intFukukanCard;
    return r;
}

void putRecord(GameState& s, const NpfRecord& r) {
    for (int t = 0; t < 10; ++t) {
        for (int seat = 0; seat < 5; ++seat) s.intFu[t][seat] = r.tricks[t][seat];
        s.intTurnWinner[t] = r.winners[t];
    }
    for (int k = 0; k < 3; ++k) {
        s.intFu[kFuKitty][k] = r.kitty[k];
        s.intFu[kFuDiscards][k] = r.discards[k];
    }
    s.intSengenSuit = r.trump;
    s.intSengenMaisu = r.bid;
    s.intNapoleon = r.napoleon;
    s.intFukukanCard = r.adjutantCard;
}

QByteArray npfBytes(const NpfRecord& r) {
    std::vector<int16_t> values;
    values.reserve(kNpfValueCount);
    for (const auto& trick : r.tricks) values.insert(values.end(), trick, trick + 5);
    values.insert(values.end(), r.winners, r.winners + 10);
    values.insert(values.end(), r.kitty, r.kitty + 3);
    values.insert(values.end(), r.discards, r.discards + 3);
    values.insert(values.end(), {r.trump, r.bid, r.napoleon, r.adjutantCard});
    QByteArray line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += QByteArray::number(values[i]);
    }
    // Each value is written with QByteArray::number, joined by commas, and the line ends in CRLF.
    line += "\r\n";
    return line;
}

std::optional<NpfRecord> parseNpf(const QByteArray& bytes, QString* why) {
    const std::vector<QByteArray> fields = splitNumberFields(bytes, kNpfValueCount);
    // Fewer than 70 fields fails, and the message reports how many were found.
    if (static_cast<int>(fields.size()) < kNpfValueCount) {
        fail(why, QStringLiteral("値が%1個しかありません（70個必要です）").arg(fields.size()));
        return std::nullopt;
    }
    int16_t v[kNpfValueCount];
    for (int i = 0; i < kNpfValueCount; ++i) {
        const std::optional<double> number = decimalValue(fields[i]);
        if (!number) {
            // The message quotes at most 20 characters of the bad field.
            fail(why, QStringLiteral("%1番目の値「%2」は数ではありません")
                          .arg(i + 1)
                          .arg(QString::fromLatin1(fields[i].left(20))));
            return std::nullopt;
        }
        // Values are rounded half to even before the bounds check, so "2.5" becomes 2 and "3.5"
        // becomes 4; a kitty value "52.4" becomes 52 and passes.
        const double rounded = roundHalfEven(*number);
        const Bounds b = boundsOf(i);
        if (rounded < b.low || rounded > b.high) {
            fail(why, QStringLiteral("%1番目の値 %2 は%3としてありえません（%4〜%5）")
                          .arg(i + 1)
                          .arg(QString::fromLatin1(fields[i].left(20)))
                          .arg(QString::fromUtf8(b.what))
                          .arg(b.low)
                          .arg(b.high));
            return std::nullopt;
        }
        // Trump may be 0..3 or 5; 4 alone inside the range is refused.
        if (i == 66 && rounded == 4) {
            fail(why, QStringLiteral("67番目の値 4 は切り札としてありえません（0〜3、5）"));
            return std::nullopt;
        }
        // The bounds keep every value within int16_t.
        v[i] = static_cast<int16_t>(rounded);
    }
    NpfRecord r;
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) r.tricks[t][seat] = v[t * 5 + seat];
    for (int t = 0; t < 10; ++t) r.winners[t] = v[50 + t];
    for (int k = 0; k < 3; ++k) {
        r.kitty[k] = v[60 + k];
        r.discards[k] = v[63 + k];
    }
    r.trump = v[66];
    r.bid = v[67];
    r.napoleon = v[68];
    r.adjutantCard = v[69];
    return r;
}

std::optional<NpfRecord> readNpf(const QString& path, QString* why) {
    FileReadError error = FileReadError::None;
    const std::optional<QByteArray> bytes = readFileBytes(path, &error);
    if (!bytes) {
        // A file over the size limit gets its own message; every other read failure reads as
        // "cannot open".
        fail(why, error == FileReadError::TooLarge ? fileTooLargeText() : QStringLiteral("ファイルを開けません"));
        return std::nullopt;
    }
    return parseNpf(*bytes, why);
}

// The whole line goes to writeFileAtomic; the result is false when the write fails.
bool FuSave(const NpfRecord& r, const QString& path) { return writeFileAtomic(path, npfBytes(r)); }

bool FuSave(const GameState& s, const QString& path) { return FuSave(recordOf(s), path); }

bool FuLoad(GameState& s, const QString& path) {
    const std::optional<NpfRecord> r = readNpf(path);
    if (!r) return false;
    // GameState changes only after the whole file has parsed, so a failed load leaves it as it
    // was.
    putRecord(s, *r);
    return true;
}

// True when any of the three kitty places is nonzero.
bool FuHasYamafuda(const NpfRecord& r) { return r.kitty[0] != 0 || r.kitty[1] != 0 || r.kitty[2] != 0; }

bool FuHasYamafuda(const GameState& s) { return s.intFu[kFuKitty][0] != 0 || s.intFu[kFuKitty][1] != 0 || s.intFu[kFuKitty][2] != 0; }

}  // namespace tarvello
