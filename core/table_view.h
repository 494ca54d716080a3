#pragma once
// What the game table shows. The rules read some of it back (role captions
// and their cyan marks, count labels, the cards on the table), so it lives in
// the engine and the window only draws it.
#include <cstdint>
#include <string>

namespace tarvello {

// A picture shown in a picture box: a card code 0..53 (53 = back), or one
// of the non-card pictures below.
inline constexpr int16_t kPicBlank = -1;

// The face of a seat's portrait; the picture store holds three per seat,
// in this order.
enum class Expression : int16_t { Neutral = 0, Pleased = 1, Dismayed = 2 };

// The picture of a seat's portrait with that face, 0..14.
constexpr int portraitPicture(int seat, Expression face) { return 3 * seat + static_cast<int>(face); }

enum class Colour : uint8_t { Default, Red, Black, Cyan, White };

struct SeatView {
    std::string name;          // lname: seat name, red for the seat to act
    bool nameRed = false;
    std::string comment;       // lComment: balloon text
    bool balloonVisible = false;
    Expression expression = Expression::Neutral;  // iChara
    std::string role = "？";   // lYakusyoku: "？", "ナ", "副", "連", "独"
    bool roleCyan = false;     // known to be on the Napoleon's side
    std::string count;         // lMaisu(seat): face cards won
    int16_t table = kPicBlank; // iBafuda: the card at the seat's place
};

struct TableView {
    SeatView seat[5];
    int16_t hand[13];          // iTefuda: hand pictures, kPicBlank for none
    int16_t trumpMark = kPicBlank;  // iSengenSuit: suit 0..3, 5 no-trump
    std::string bidCount = "枚";    // lSengenMaisu
    std::string adjutant = "副官";  // lFukukan
    std::string napoleonTotal;      // lMaisu(5)
    std::string alliedTotal;        // lMaisu(6)
    int16_t leadSuitMark = kPicBlank;  // iDaifudaSuit
    std::string seriesCounter;      // Label5
    std::string centreMessage;      // lLComment
    int16_t kitty[3] = {kPicBlank, kPicBlank, kPicBlank};  // iSutefuda
    bool kittyVisible = false;
    std::string indicator;          // lIchiban: winning-card indicator
    bool indicatorVisible = false;
    std::string bidButton[6];       // cSengen captions
    bool bidButtonVisible[6] = {};
    bool arrowsVisible = false;     // cUp(0) "▼", cUp(1) "▲"
    int16_t timeGauge = 0;          // time-limit gauge, tenths of a second
    // The numbers the count labels show (0..4 seats, 5 Napoleon side, 6 the
    // rest); the rules and the record window read them back.
    int16_t maisu[7] = {};

    TableView() { for (auto& h : hand) h = kPicBlank; }
};

}  // namespace tarvello
