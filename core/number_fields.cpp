/*
 * Splits the game's comma-separated number files into trimmed fields and reads each field as a
 * strict decimal. splitNumberFields cuts the bytes in one pass at commas and line ends.
 * decimalValue checks a field's shape by hand while tracking its decimal magnitude, then hands the
 * digits after any sign to std::from_chars, so the magnitude decides what an out-of-range result
 * means.
 */
#include "core/number_fields.h"

#include <charconv>
#include <system_error>

namespace tarvello {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::vector<QByteArray> splitNumberFields(const QByteArray& bytes, int wanted) {
    std::vector<QByteArray> fields;
    const qsizetype n = bytes.size();
    bool startedAtLineEnd = true;
    qsizetype start = 0;
    // i runs one past the end so the last field, with no comma after it, is cut at i == n; the
    // loop also stops once `wanted` fields are held, leaving the rest unread.
    for (qsizetype i = 0; i <= n && std::ssize(fields) < wanted; ++i) {
        if (i < n && bytes[i] != ',' && !isLineEnd(bytes[i])) continue;
        const bool endsAtLineEnd = i == n || isLineEnd(bytes[i]);
        qsizetype a = start, b = i;
        while (a < b && isBlank(bytes[a])) ++a;
        while (b > a && isBlank(bytes[b - 1])) --b;
        // In "1,,2\n" the middle field lies between two commas and is kept empty; in "1,\n2" the
        // empty piece before the line end is dropped, as is the empty piece between the bytes of
        // "\r\n".
        if (a < b || !(startedAtLineEnd || endsAtLineEnd)) fields.push_back(bytes.mid(a, b - a));
        startedAtLineEnd = endsAtLineEnd;
        start = i + 1;
    }
    return fields;
}

std::optional<double> decimalValue(const QByteArray& field, Exponent exponent) {
    const qsizetype n = field.size();
    qsizetype i = 0;
    if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
    const qsizetype numberStart = i;
    // Digits before the point from the first significant one on, less the
    // zeros after the point before it: 2 for 12.5, -2 for 0.0015. Above 0
    // the value is at least 1; only that matters below.
    long long magnitude = 0;
    bool significant = false;
    qsizetype digits = 0;
    for (; i < n && isDigit(field[i]); ++i, ++digits) {
        significant = significant || field[i] != '0';
        if (significant) ++magnitude;
    }
    if (i < n && field[i] == '.') {
        // For 0.0015 the leading 0 was not significant, so the two zeros after the point take
        // magnitude to -2 and the 1 ends the count.
        for (++i; i < n && isDigit(field[i]); ++i, ++digits) {
            if (significant) continue;
            significant = field[i] != '0';
            if (!significant) --magnitude;
        }
    }
    // A sign alone, or a lone point, has no digits and is refused.
    if (digits == 0) return std::nullopt;
    if (exponent == Exponent::Allowed && i < n && (field[i] == 'e' || field[i] == 'E')) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < n && (field[j] == '+' || field[j] == '-')) negative = field[j++] == '-';
        const qsizetype exponentStart = j;
        long long power = 0;
        // The exponent stops growing at a million, so a long run of digits cannot overflow power;
        // such an exponent is already far past any double.
        for (; j < n && isDigit(field[j]); ++j)
            if (power < 1'000'000) power = power * 10 + (field[j] - '0');
        if (j == exponentStart) return std::nullopt;
        magnitude += negative ? -power : power;
        i = j;
    }
    if (i != n) return std::nullopt;
    // All-zero digits such as "-0.000" give plain 0 without reaching from_chars.
    if (!significant) return 0.0;

    double value = 0;
    const char* first = field.constData() + numberStart;
    const char* last = field.constData() + n;
    // from_chars gets the text after the sign, since it refuses a leading '+'; the sign is put
    // back at the end from field[0].
    const std::from_chars_result r = std::from_chars(first, last, value);
    if (r.ptr != last) return std::nullopt;
    // magnitude picks the direction: 1e-400 has magnitude -399 and reads as 0, while 1e400 has 401
    // and is refused.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small for a double is as good as 0 for every field of the
        // game's files; too large is no value at all.
        if (magnitude <= 0) return 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc()) return std::nullopt;
    return field[0] == '-' ? -value : value;
}

}  // namespace tarvello
