/*
 * Builds rule-test positions on a private GameState and records what the engine asks a host to do.
 * The constructor sets a default position: no human, seat 0 as Napoleon bidding 13 spades with the
 * Mighty named, the playing phase, and empty hands. Each setter overwrites some fields and returns
 * the Table so calls chain. Setters do not check one another, so later calls win: toPlay after
 * played replaces the seat that played computed.
 */
#include "table_fixture.h"

namespace tarvello::testing {

Table::Table() {
    for (auto& seat : s_.intTefuda)
        for (auto& slot : seat) slot = kEmpty;
    for (auto& seat : s_.intSortTefuda)
        for (auto& slot : seat) slot = kEmpty;
    s_.intPlayerSeat = kNoSeat;
    s_.intNapoleon = 0;
    s_.intSengenSuit = kSpade;
    s_.intSengenMaisu = 13;
    s_.intFukukanCard = kMighty;
    s_.intInterval = 500;
    s_.timer1Period = 500;
    s_.intPhase = Phase::Playing;
    s_.strTimeText = "12:34:56";
    for (int i = 0; i < 5; ++i) s_.view.seat[i].role = "?";
}

Table& Table::trump(int suit) {
    s_.intSengenSuit = static_cast<int16_t>(suit);
    return *this;
}

Table& Table::contract(int napoleon, int count, int suit) {
    s_.intNapoleon = static_cast<int16_t>(napoleon);
    s_.intSengenMaisu = static_cast<int16_t>(count);
    s_.intSengenSuit = static_cast<int16_t>(suit);
    return *this;
}

Table& Table::turn(int trick) {
    s_.intTurn = static_cast<int16_t>(trick);
    return *this;
}

Table& Table::rule(int index, int value) {
    s_.intRule[index] = static_cast<int16_t>(value);
    return *this;
}

Table& Table::human(int seat) {
    s_.intPlayerSeat = static_cast<int16_t>(seat);
    // intRule[kSeat] holds the human seat plus one, and 0 for nobody, so seat 2 stores 3.
    s_.intRule[rule::kSeat] = static_cast<int16_t>(seat == kNoSeat ? 0 : seat + 1);
    return *this;
}

Table& Table::hand(int seat, std::string_view names) {
    for (auto& slot : s_.intTefuda[seat]) slot = kEmpty;
    for (auto& n : s_.intSuitMaisu[seat]) n = 0;
    int slot = 0;
    for (Card c : cards(names)) {
        s_.intTefuda[seat][slot++] = c;
        // The Joker counts toward no suit in intSuitMaisu.
        if (c != kJoker) ++s_.intSuitMaisu[seat][c / 13];
    }
    // The same counting sort the game uses, so the fixture needs no deal.
    int16_t count[53] = {};
    // Counts each card code from 0 to 52 found in the seat's 13 slots. A card written twice is
    // therefore placed once below.
    for (int i = 0; i < 13; ++i)
        if (s_.intTefuda[seat][i] >= 0 && s_.intTefuda[seat][i] <= 52) ++count[s_.intTefuda[seat][i]];
    for (auto& slot2 : s_.intSortTefuda[seat]) slot2 = kEmpty;
    int at = 12;
    // Walking codes downward and filling from slot 12 leaves the hand in rising order at the right
    // end, with kEmpty in front. For "SA HQ D5", codes 51, 36 and 16 land in slots 12, 11 and 10.
    for (int c = 52; c >= 0; --c)
        if (count[c]) s_.intSortTefuda[seat][at--] = static_cast<int16_t>(c);
    return *this;
}

Table& Table::roles(std::initializer_list<int> codes) {
    int seat = 0;
    for (int code : codes) s_.intYakusyoku[seat++] = static_cast<int16_t>(code);
    return *this;
}

Table& Table::cyan(int seat) {
    s_.view.seat[seat].roleCyan = true;
    return *this;
}

Table& Table::played(int leader, std::string_view names, int jokerSuit) {
    const std::vector<Card> list = cards(names);
    s_.intDaifudaPlayer = static_cast<int16_t>(leader);
    s_.intBafudaMaisu = static_cast<int16_t>(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        // Card k belongs to the seat k places after the leader, wrapping past seat 4. Leader 3
        // with two cards fills seats 3 and 4, and a third card would go to seat 0.
        const int seat = static_cast<int>((leader + k) % 5);
        s_.intBafuda[seat] = list[k];
        s_.view.seat[seat].table = list[k];
        // Face cards put on the table are added to intYakufuda[5].
        if (isFaceCard(list[k])) ++s_.intYakufuda[5];
    }
    // An empty list leaves intDaifudaSuit as it was.
    if (!list.empty()) s_.intDaifudaSuit = static_cast<int16_t>(list[0] == kJoker ? jokerSuit : list[0] / 13);
    // The next seat to play follows the last card laid. Leader 3 with two cards gives seat 0.
    s_.intJunban = static_cast<int16_t>((leader + list.size()) % 5);
    s_.intIchiban = static_cast<int16_t>(leader);
    return *this;
}

Table& Table::toPlay(int seat) {
    s_.intJunban = static_cast<int16_t>(seat);
    return *this;
}

Table& Table::stale(int seat, std::string_view name) {
    s_.intBafuda[seat] = card(name);
    return *this;
}

void RecordingHost::Sound(int code, int count) {
    sounds.emplace_back(code, count);
    // The sound is recorded before duringSound runs, so the callback already finds it in sounds.
    if (duringSound) duringSound(code);
}

}  // namespace tarvello::testing
