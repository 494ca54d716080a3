#pragma once
// Small records written in a readable card notation: "SA" spade ace, "HT"
// heart ten, "C2" club two, "Jo" the Joker, and a plain number for a raw cell
// value (a network Joker lead, 53..55).
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "records/npf_file.h"

namespace tarvello::fixtures {

inline int16_t card(const std::string& name) {
    if (name == "Jo") return 52;
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') return static_cast<int16_t>(std::atoi(name.c_str()));
    static const std::string kSuits = "CDHS", kRanks = "23456789TJQKA";
    return static_cast<int16_t>(kSuits.find(name[0]) * 13 + kRanks.find(name[1]));
}

inline std::vector<int16_t> cards(const char* text) {
    std::istringstream in(text);
    std::vector<int16_t> out;
    for (std::string name; in >> name;) out.push_back(card(name));
    return out;
}

struct Trick { const char* cards; int winner; };

inline NpfRecord makeRecord(const std::vector<Trick>& tricks, const char* kitty, const char* discards, int trump,
                            int bid, int napoleon, const char* adjutant) {
    NpfRecord r;
    for (size_t t = 0; t < tricks.size() && t < 10; ++t) {
        const std::vector<int16_t> row = cards(tricks[t].cards);
        for (size_t seat = 0; seat < row.size() && seat < 5; ++seat) r.tricks[t][seat] = row[seat];
        r.winners[t] = static_cast<int16_t>(tricks[t].winner);
    }
    const std::vector<int16_t> k = cards(kitty), d = cards(discards);
    for (int i = 0; i < 3; ++i) {
        r.kitty[i] = k.at(i);
        r.discards[i] = d.at(i);
    }
    r.trump = static_cast<int16_t>(trump);
    r.bid = static_cast<int16_t>(bid);
    r.napoleon = static_cast<int16_t>(napoleon);
    r.adjutantCard = card(adjutant);
    return r;
}

// Heart trump, 13 bid, Napoleon B; the heart Q names seat C as adjutant. The
// kitty holds the Joker, which seat E later led in a network game asking for
// hearts (54).
inline NpfRecord heartGame() {
    return makeRecord({{"C4 D6 SK CQ DQ", 3}, {"H7 SA C7 SJ D5", 4}, {"CA HT HQ H4 54", 0},
                       {"DT S4 S3 D3 DK", 1}, {"S2 DJ S7 HK HJ", 2}, {"CK C5 D9 ST H3", 0},
                       {"DA D8 S8 C2 H5", 2}, {"S5 C3 S9 C8 D4", 4}, {"H2 S6 H8 H6 H9", 3},
                       {"C9 D7 C6 HA CJ", 4}},
                      "S6 Jo CA", "D2 CT SQ", 2, 13, 1, "HQ");
}

// No trump, 14 bid, Napoleon A holding the diamond A that names the
// adjutant: he plays alone. Typed in by hand, so no kitty.
inline NpfRecord noTrumpSolo() {
    return makeRecord({{"DA HJ Jo HK C9", 4}, {"D5 C7 DQ CQ H6", 2}, {"HQ DJ D8 S4 H3", 4},
                       {"DT CT S8 D7 SK", 2}, {"H8 S5 D2 HA D4", 2}, {"CA C2 C3 H9 CJ", 3},
                       {"ST H5 SQ HT H2", 1}, {"H4 SJ S2 C5 S6", 3}, {"D3 S3 D6 D9 S7", 3},
                       {"CK DK SA C8 C6", 4}},
                      "C2 C2 C2", "C4 H7 S9", 5, 14, 0, "DA");
}

// Spade trump, 16 bid, Napoleon E; the adjutant card is the left bower (club
// J), which he discarded, so nobody is his adjutant.
inline NpfRecord adjutantDiscarded() {
    return makeRecord({{"H3 Jo CA D8 C5", 0}, {"DK DT SQ CK C8", 1}, {"SJ H4 H2 SK D4", 3},
                       {"DQ CQ C3 D9 C7", 1}, {"C4 S5 HT S2 H7", 2}, {"H8 C9 S8 H6 DJ", 3},
                       {"HQ HJ S7 D2 D5", 2}, {"HA D7 S9 C2 ST", 3}, {"C6 SA S6 H9 S4", 4},
                       {"DA CT HK S3 D6", 3}},
                      "D3 HA C2", "CJ D3 H5", 3, 16, 4, "CJ");
}

}  // namespace tarvello::fixtures
