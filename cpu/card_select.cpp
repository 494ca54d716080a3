/*
 * Picks the card for the seat to play: by the role class of its intYakusyoku, it calls that role's
 * lead function or its follow function.
 */
#include "cpu/card_select.h"

namespace tarvello {

int16_t ChooseCard(GameState& s) {
    const int seat = s.intJunban;
    if (!isSeat(seat)) return kEmpty;
    // No card on the table yet means this seat leads; otherwise it follows the suit already set in
    // intDaifudaSuit.
    const bool leads = s.intBafudaMaisu == 0;
    switch (sideOf(s.intYakusyoku[seat])) {
    case 1:
        return leads ? FukuDaifuda(s) : FukuCut(s, s.intDaifudaSuit);
    case 2:
        return leads ? NapoDaifuda(s) : NapoCut(s, s.intDaifudaSuit);
    // Any class other than 1 or 2 plays as the allied forces.
    default:
        return leads ? RenDaifuda(s) : RenCut(s, s.intDaifudaSuit);
    }
}

}  // namespace tarvello
