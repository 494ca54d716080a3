/*
 * Prints a phase as its stored number, and provides two text helpers: cutting labels out of a
 * time-of-day text, and reading the leading integer of a text.
 */
#include "core/game_state.h"

#include <cctype>
#include <ostream>

namespace tarvello {

std::ostream& operator<<(std::ostream& out, Phase p) { return out << phaseCode(p); }

std::string timeLabel(const std::string& timeText, int label) {
    // The labels count characters of an ASCII time text ("21:07:45").
    switch (label) {
    // For "21:07:45", labels 1..4 give "21:07:45", "21", "07" and "45". A text of three characters
    // or fewer gives an empty label 3, and a one-character text comes back whole for label 4.
    case 1: return timeText;
    case 2: return timeText.substr(0, 2);
    case 3: return timeText.size() > 3 ? timeText.substr(3, 2) : std::string{};
    case 4: return timeText.size() >= 2 ? timeText.substr(timeText.size() - 2) : timeText;
    default: return {};
    }
}

int leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        any = true;
        value = value * 10 + (text[i++] - '0');
        if (value > 1000000000L) break;
    }
    // A bare sign, or no digit at all, gives 0.
    if (!any) return 0;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace tarvello
