#include "core/number_fields.h"

namespace tarvello {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::vector<QByteArray> splitNumberFields(const QByteArray& bytes, int wanted) {
    std::vector<QByteArray> fields;
    const int n = static_cast<int>(bytes.size());
    bool startedAtLineEnd = true;
    int start = 0;
    for (int i = 0; i <= n && static_cast<int>(fields.size()) < wanted; ++i) {
        if (i < n && bytes[i] != ',' && !isLineEnd(bytes[i])) continue;
        const bool endsAtLineEnd = i == n || isLineEnd(bytes[i]);
        int a = start, b = i;
        while (a < b && isBlank(bytes[a])) ++a;
        while (b > a && isBlank(bytes[b - 1])) --b;
        if (a < b || !(startedAtLineEnd || endsAtLineEnd)) fields.push_back(bytes.mid(a, b - a));
        startedAtLineEnd = endsAtLineEnd;
        start = i + 1;
    }
    return fields;
}

std::optional<double> decimalValue(const QByteArray& field) {
    int i = 0;
    const int n = static_cast<int>(field.size());
    if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
    int digits = 0;
    while (i < n && field[i] >= '0' && field[i] <= '9') ++i, ++digits;
    if (i < n && field[i] == '.') {
        ++i;
        while (i < n && field[i] >= '0' && field[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != n) return std::nullopt;
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace tarvello
