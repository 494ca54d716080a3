/*
 * Writes the table's view state from the game: the hand row from the sorted hand, speech balloons,
 * seat names and the seven count labels, whose numbers are stored next to their text. Number text
 * comes from a table built once at start-up and shared by every label, and resetTableView puts all
 * of the view back to its opening look.
 */
#include "core/display.h"

#include <array>

namespace tarvello {

namespace {

constexpr std::string_view kNames[5] = {"ルル＝ララ", "モグタ", "ドルメ", "ぷにこ", "クロボウ"};

// Three chars per value 0..99, holding one or two digits and an unused zero; 42 puts '4' and '2'
// at text[126] and text[127].
struct NumberTexts {
    std::array<char, 300> text{};
    NumberTexts() {
        for (int v = 0; v < 100; ++v) {
            char* p = &text[v * 3];
            if (v < 10) {
                p[0] = static_cast<char>('0' + v);
            } else {
                p[0] = static_cast<char>('0' + v / 10);
                p[1] = static_cast<char>('0' + v % 10);
            }
        }
    }
};
// Built during static initialisation, so the views handed out by smallNumber stay valid for the
// whole run.
const NumberTexts kNumbers;

}  // namespace

std::string_view smallNumber(int value) {
    if (value < 0 || value > 99) return "??";
    return {&kNumbers.text[value * 3], value < 10 ? 1u : 2u};
}

std::string_view characterName(int seat) { return isSeat(seat) ? kNames[seat] : std::string_view{}; }

void Cardhyoji(GameState& s, int seat) {
    if (!isSeat(seat)) {
        for (auto& h : s.view.hand) h = kPicBlank;
        return;
    }
    for (int i = 0; i < 13; ++i) {
        const int16_t c = s.intSortTefuda[seat][i];
        // Codes outside 0..52, such as the empty-slot marker, show as the blank picture.
        s.view.hand[i] = c >= 0 && c <= 52 ? c : kPicBlank;
    }
}

void Fukidasi(GameState& s, int seat, std::string_view text) {
    if (seat < 0 || seat >= 5) return;
    s.view.seat[seat].balloonVisible = true;
    s.view.seat[seat].comment.assign(text);
}

void Silent(GameState& s, int seat) {
    if (seat < 0 || seat >= 5) return;
    s.view.seat[seat].balloonVisible = false;
    s.view.seat[seat].comment.clear();
}

void SilentAll(GameState& s) {
    for (int seat = 0; seat < 5; ++seat) Silent(s, seat);
}

void setMaisu(GameState& s, int label, int value) {
    if (label < 0 || label > 6) return;
    s.view.maisu[label] = static_cast<int16_t>(value);
    const std::string_view text = smallNumber(value);
    if (label < 5) s.view.seat[label].count.assign(text);
    else if (label == 5) s.view.napoleonTotal.assign(text);
    else s.view.alliedTotal.assign(text);
}

int maisu(const GameState& s, int label) { return label >= 0 && label <= 6 ? s.view.maisu[label] : 0; }

void resetTableView(GameState& s) {
    TableView& v = s.view;
    for (int seat = 0; seat < 5; ++seat) {
        SeatView& sv = v.seat[seat];
        sv.name.assign(kNames[seat]);
        sv.nameRed = false;
        sv.comment.clear();
        sv.balloonVisible = false;
        sv.expression = Expression::Neutral;
        sv.role.assign("?");
        sv.roleCyan = false;
        sv.table = kPicBlank;
    }
    // Goes through setMaisu so that both the stored zero and its "0" text are reset.
    for (int label = 0; label <= 6; ++label) setMaisu(s, label, 0);
    for (auto& h : v.hand) h = kPicBlank;
    v.trumpMark = kPicBlank;
    v.bidCount.assign("枚");
    v.adjutant.assign("副官");
    v.leadSuitMark = kPicBlank;
    v.centreMessage.clear();
    for (auto& k : v.kitty) k = kPicBlank;
    v.kittyVisible = false;
    v.indicator.clear();
    v.indicatorVisible = false;
    for (int i = 0; i < 6; ++i) v.bidButtonVisible[i] = false;
    v.arrowsVisible = false;
    v.timeGauge = 0;
}

}  // namespace tarvello
