/*
 * Checks the cards the Napoleon chooses, as leader and as follower, through expectChoices. The
 * cases show that his first lead depends on the face cards among his discards and on the card
 * naming his adjutant. Later leads depend on how many trumps are still out against his own. His
 * follows depend on who is winning the trick, what is in it, and whether the heart Q has been
 * seen.
 */
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

// First-trick leads. With no face card discarded he leads the club 4. With rich discards he leads
// an ace, and under clubs the Mighty counts as the ace of the left bower's suit. An ace of trumps
// is never led this way. When the Joker is not on his side, he leads no ace, and if the Mighty
// names the adjutant he leads his lowest spade below the K. With neither a club 4 nor a rich pot,
// he draws trumps as on any later trick.
TEST(NapoDaifuda, FirstTrickLeads) {
    expectChoices({
        {"no face card among the discards: the club 4, whatever else he holds",
         Table().turn(0).hand(0, "SA Jo HA C4 SJ").toLead(0), "C4", kClub},
        {"clubs trump, rich discards: the Mighty as the ace of the left bower's suit, before the heart A",
         Table().trump(kClub).turn(0).discards(1).hand(0, "HA SJ Jo SA D4").toLead(0), "SA", kSpade},
        {"hearts trump, the Joker names the adjutant: the club A without the Joker in his hand",
         Table().trump(kHeart).turn(0).discards(2).adjutantCard("Jo").hand(0, "S5 HA CA D9").toLead(0), "CA", kClub},
        {"an ace of trumps is not led this way",
         Table().trump(kClub).turn(0).discards(1).hand(0, "CA Jo DA").toLead(0), "DA", kDiamond},
        {"no Joker on his side: no ace; the Mighty named: his lowest spade below the K",
         Table().trump(kHeart).turn(0).discards(1).adjutantCard("SA").hand(0, "SQ S7 S4 HK CA").toLead(0), "S4",
         kSpade},
        {"the Mighty in hand", Table().trump(kHeart).turn(0).discards(1).hand(0, "C2 SA H5").toLead(0), "SA", kSpade},
        {"only the Joker: it calls for trumps", Table().trump(kHeart).turn(0).discards(1).hand(0, "C5 Jo H3").toLead(0),
         "Jo", kHeart},
        {"no club 4 and no face card in the pot: drawing trumps as on any trick",
         Table().trump(kHeart).turn(0).hand(0, "C5 H4 H8").hand(1, "H2").toLead(0), "H4", kHeart},
    });
}

// Later leads. He draws trumps while the trumps out number fewer than three times his own. With
// spades as trump, holding S6 S5 against S2 S3 S4 S7 S8 S9 means 6 = 3*2 out, so he does not draw
// and leads D9. Remove S9 and 5 < 6, so he draws with S5. The Mighty counts among his trumps. A
// right bower goes before other trumps, and the Joker and the Mighty are skipped in deal order
// unless they are all he has.
TEST(NapoDaifuda, LaterLeads) {
    expectChoices({
        {"one trump out and the right bower in hand: the bower before any other trump",
         Table().trump(kHeart).hand(0, "H3 HJ C5").hand(1, "H9 D2").toLead(0), "HJ", kHeart},
        {"more than a third of the trumps: his lowest trump of 2..10",
         Table().trump(kHeart).hand(0, "HA H7 H4 C5").hand(1, "H9 D2").hand(2, "H2 C9").toLead(0), "H4", kHeart},
        {"only trump honours: the lowest of them",
         Table().trump(kHeart).hand(0, "HA HK C5").hand(1, "H9").toLead(0), "HK", kHeart},
        {"two trumps against seven: no drawing, the first card in deal order but the Joker and the Mighty",
         Table().hand(0, "Jo SA S5 D9").hand(1, "S2 S3 S4").hand(2, "S6 S7 S9 S10").toLead(0), "S5", kSpade},
        {"trumps out exactly three times his own: no drawing, the first card in deal order",
         Table().hand(0, "D9 S6 S5").hand(1, "S2 S3 S4").hand(2, "S7 S8 S9").toLead(0), "D9", kDiamond},
        {"one trump fewer out: he draws with his lowest",
         Table().hand(0, "D9 S6 S5").hand(1, "S2 S3 S4").hand(2, "S7 S8").toLead(0), "S5", kSpade},
        {"nobody else holds a trump: a plain lead",
         Table().trump(kHeart).hand(0, "HA D9 H2").toLead(0), "HA", kHeart},
        {"no trump: the jacks are plain cards", Table().trump(kNoTrump).hand(0, "Jo SA CJ D4").toLead(0), "CJ", kClub},
        {"only the Joker and the Mighty: the first in deal order",
         Table().trump(kHeart).hand(0, "Jo SA").hand(1, "H2").toLead(0), "Jo", 4},
    });
}

// Following when holding the lead suit. A revealed adjutant winning gets the lead suit's K, while
// a hidden adjutant gets nothing from him. An empty pot gets his lowest card of 2..10, with no
// Joker. A rich trick gets the cheapest winner, and the Joker goes only when nothing low remains
// and no Mighty has been seen. Once the heart Q has been seen, whether on the table or left from
// the last trick, the Mighty is kept back unless it is his only card of the lead suit.
TEST(NapoCut, HoldingTheLeadSuit) {
    expectChoices({
        {"a revealed adjutant winning: the lead suit's K",
         Table().napoleon(2).revealedAdjutant(1).hand(2, "H3 HK C2").led(0, "H5 HA"), "HK"},
        {"the hidden adjutant is no partner to him: nothing beats the A, his low heart",
         Table().napoleon(2).adjutant(1).hand(2, "H3 HK C2").led(0, "H5 HA"), "H3"},
        {"no face card in the trick: his lowest lead card of 2..10",
         Table().napoleon(2).hand(2, "DK D10 D6 S2").led(0, "D4 D9"), "D6"},
        {"no face card, only the J and A of the lead: the J (no Joker into an empty pot)",
         Table().napoleon(2).hand(2, "DA DJ Jo").led(0, "D4 D9"), "DJ"},
        {"face cards in the trick: the cheapest card that wins",
         Table().napoleon(2).hand(2, "DA D3 DJ").led(0, "D10 D5"), "DJ"},
        {"cannot win: his lowest lead card of 2..10", Table().napoleon(2).hand(2, "DK D3").led(0, "DA D5"), "D3"},
        {"a rich pot, no Mighty seen, no way to win and nothing low: the Joker",
         Table().napoleon(2).hand(2, "HQ Jo C5").led(0, "HA HK"), "Jo"},
        {"the same with the Mighty in the trick: his lowest heart",
         Table().trump(kHeart).napoleon(2).hand(2, "HQ Jo").led(0, "HA SA"), "HQ"},
        {"the Mighty would take the trick", Table().trump(kClub).napoleon(2).hand(2, "SA S5").led(0, "SK D3"), "SA"},
        {"the heart Q is on the table: the Mighty is kept back",
         Table().trump(kClub).napoleon(2).hand(2, "SA S5").led(0, "SK HQ"), "S5"},
        {"the heart Q left from the last trick counts as seen",
         Table().trump(kClub).napoleon(2).hand(2, "SA S5").stale(3, "HQ").led(0, "SK D3"), "S5"},
        {"the heart Q seen and the Mighty his only spade: he must still follow with it",
         Table().trump(kClub).napoleon(2).hand(2, "SA C4").led(0, "SK HQ"), "SA"},
    });
}

// Void in the lead suit. A revealed adjutant winning gets his lowest face card, never the Mighty
// or the left bower. An empty pot gets his lowest card of 2..10. Face cards in the trick draw his
// cheapest trump that wins, here C3. With no winner and nothing low, he plays his lowest card.
TEST(NapoCut, VoidInTheLeadSuit) {
    expectChoices({
        {"a revealed adjutant winning: his lowest face card but the Mighty and the left bower",
         Table().trump(kClub).napoleon(2).revealedAdjutant(1).hand(2, "SA SJ D10 C5").led(0, "H3 H9"), "D10"},
        {"an empty pot: his lowest card of 2..10", Table().napoleon(2).hand(2, "DK C9 S4").led(0, "H3 H9"), "C9"},
        {"face cards in the trick: the cheapest trump that wins",
         Table().trump(kClub).napoleon(2).hand(2, "SA C8 C3 DK").led(0, "HA H9"), "C3"},
        {"nothing wins and nothing is low: his lowest card",
         Table().trump(kClub).napoleon(2).hand(2, "DK DA").led(0, "HA SA"), "DK"},
    });
}

// Rule 3 picks the request card: 0 for the club 3 and 1 for the spade 3. Only the selected card
// forces the Joker out.
TEST(NapoCut, JokerRequest) {
    expectChoices({
        {"the club 3 led: only the Joker", Table().napoleon(1).hand(1, "C9 Jo CA").led(0, "C3"), "Jo"},
        {"with the spade 3 as the request card the club 3 is plain",
         Table().rule(3, 1).napoleon(1).hand(1, "C9 Jo CA").led(0, "C3"), "C9"},
        {"the spade 3 requests when the option says so",
         Table().trump(kHeart).rule(3, 1).napoleon(1).hand(1, "S9 Jo").led(0, "S3"), "Jo"},
    });
}
