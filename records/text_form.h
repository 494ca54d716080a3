#pragma once
// A record as text for message boards and mail, and as an HTML page.
//
// Both return the whole file content with "\n" line ends; the writer turns
// them into Shift_JIS with CR LF (writeShiftJisFile).
#include <QString>

#include "core/game_state.h"
#include "records/npf_file.h"

namespace tarvello {

// Seat that revealed itself as adjutant by playing the adjutant card in a
// trick; -1 when the Napoleon played it himself or nobody played it (it lay
// in the kitty or among the discards).
int adjutantSeat(const NpfRecord& r);

// The text form: contract line, "山札：", "捨札：", an empty line, the role
// line and the ten trick lines.
QString FuToText(const NpfRecord& r);
QString FuToText(const GameState& s);

// The HTML page (one line); suit pictures are looked up in a "help" folder
// beside the page.
QString FuToHtml(const NpfRecord& r);
QString FuToHtml(const GameState& s);

// One trick as the text form writes it: the five cells in seat order, each
// followed by the winner mark "◎ " or "　 ".
QString trickLineText(const NpfRecord& r, int trick);

// A card in the text form's symbols ("▲A", "◇T"; the Joker " jo").
QString cardText(int16_t card);

}  // namespace tarvello
