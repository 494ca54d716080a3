/*
 * Checks the cards an allied seat chooses, as leader and as follower, through expectChoices. Each
 * case gives a name, a table built for it, the card expected, and for a lead the suit that lead
 * calls. In these tables seat 0 is the Napoleon unless a case says otherwise. The cases are
 * ordered so that each one isolates a single step of the choice, so their order also documents the
 * order of the seat's tests.
 */
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

// Lead priority as the cases fix it. The Joker-request card comes first: the club 3, or the spade
// 3 when rule 3 is 1. Next comes the first plain card in deal order, so H2 CK H9 D5 under hearts
// gives CK. With only trumps left, the first trump that is not the right bower is led. The left
// bower waits while any other card remains. Bowers and the Joker alone go in deal order.
TEST(RenDaifuda, Leads) {
    expectChoices({
        {"the club 3 calls out the Joker before anything else", Table().hand(2, "SA Jo C3").toLead(2), "C3", kClub},
        {"the spade 3 when the option names it", Table().rule(3, 1).hand(2, "D5 S3 C3").toLead(2), "S3", kSpade},
        {"hearts trump: the first of his plain cards in deal order",
         Table().trump(kHeart).hand(2, "H2 CK H9 D5").toLead(2), "CK", kClub},
        {"only hearts besides the Mighty and the Joker: the first heart but the right bower",
         Table().trump(kHeart).hand(2, "SA HJ Jo H9 H2").toLead(2), "H9", kHeart},
        {"the left bower is not led while anything else is",
         Table().trump(kHeart).hand(2, "DJ H4").toLead(2), "H4", kHeart},
        {"nothing but bowers and the Joker: the first in deal order",
         Table().trump(kHeart).hand(2, "HJ Jo").toLead(2), "HJ", kHeart},
    });
}

// The first trick, turn(0). A void seat takes the lowest card code that beats the card now
// winning. The code is suit*13 plus rank, with the 2 as rank 0, so DJ is 1*13+9 = 22 and comes
// before H3 at 2*13+1 = 27, although H3 is the weaker trump. When nothing beats the winner, the
// Joker test runs before low cards. A network table skips the winner search entirely.
TEST(RenCut, FirstTrick) {
    expectChoices({
        {"void: the lowest-coded card that beats the card winning",
         Table().trump(kHeart).turn(0).hand(1, "D4 H7 H3 SA").led(0, "C9"), "H3"},
        {"void: lowest code, not lowest power (the left bower before a low trump)",
         Table().trump(kHeart).turn(0).hand(1, "H3 DJ").led(0, "C9"), "DJ"},
        {"void: it has to beat the card now winning, not the lead",
         Table().trump(kHeart).turn(0).hand(2, "H3 H9 D4").led(0, "C9 H5"), "H9"},
        {"void, nothing beats it: on to the Joker test, then low cards",
         Table().trump(kHeart).turn(0).discards(1).hand(1, "D4 D5").led(0, "CA"), "D4"},
        {"holding the lead, a rich pot: the Joker",
         Table().trump(kHeart).turn(0).discards(1).hand(1, "C4 Jo").led(0, "C9"), "Jo"},
        {"the Napoleon led the Mighty: no Joker", Table().trump(kHeart).turn(0).discards(1).hand(1, "S4 Jo").led(0, "SA"),
         "S4"},
        {"a spade calling the Mighty to the adjutant: no Joker",
         Table().trump(kHeart).turn(0).discards(1).adjutantCard("SA").hand(1, "S9 Jo").led(0, "S4"), "S9"},
        {"a network game does not look for the winner", Table().network().trump(kHeart).turn(0).hand(1, "D4 H3").led(0, "C9"),
         "D4"},
    });
}

// Following when holding the lead suit. The cases test these conditions in order: a partner
// winning, then an empty pot, then a rich trick, then no winner and no low card. The Mighty lies
// above the low range, so the spade 3 is played under it. Under same-two the trump 2 still counts
// as low, so H2 goes before HJ.
TEST(RenCut, HoldingTheLeadSuit) {
    expectChoices({
        {"the hidden adjutant winning is taken for a partner: a face card for him",
         Table().adjutant(1).hand(2, "H3 HK SA").led(0, "H5 HA"), "HK"},
        {"against a solo Napoleon, another allied seat winning: a face card for it",
         Table().solo().hand(2, "H3 HK").led(0, "H5 HA"), "HK"},
        {"the Napoleon winning an empty pot: a low card of 2..9", Table().hand(2, "H10 H4 HK").led(0, "H6 H5"), "H4"},
        {"a rich trick: the cheapest lead card that wins", Table().trump(kHeart).hand(2, "CA CK C4").led(0, "CQ C3"),
         "CK"},
        {"spades led: the Mighty is above its range, the spade 3 goes",
         Table().trump(kHeart).hand(2, "S3 SA").led(0, "SK S5"), "S3"},
        {"trumps led: the trump 2 under same-two is still in range",
         Table().trump(kHeart).hand(2, "H2 HJ").led(0, "HA H5"), "H2"},
        {"no winner and no low card: the lowest of the lead suit",
         Table().trump(kHeart).hand(1, "SQ SK").led(4, "S5 SA"), "SQ"},
        {"the Joker request", Table().hand(1, "C5 Jo").led(0, "C3"), "Jo"},
    });
}

// Void in the lead suit. A partner winning gets a face card, though never the Mighty or the left
// bower. An empty pot gets a low card. A rich trick gets the cheapest winner, and that may be the
// Mighty. With the Mighty already on the table, the heart Q is played to capture it. Otherwise the
// seat discards its lowest card that is not a trump, not the left bower and not the heart Q.
TEST(RenCut, VoidInTheLeadSuit) {
    expectChoices({
        {"a white-labelled seat winning: his lowest face card but the Mighty and the left bower",
         Table().trump(kClub).hand(3, "SA SJ DK C2").led(0, "H3 HA H4"), "DK"},
        {"an empty pot: a low card", Table().hand(2, "CK D4").led(0, "H5 H3"), "D4"},
        {"a rich trick: the cheapest winner, the Mighty too",
         Table().trump(kClub).hand(2, "SA D10").led(0, "HA H3"), "SA"},
        {"the Mighty on the table, nothing else to do: the heart Q captures it",
         Table().trump(kClub).hand(1, "HQ DA D10").led(0, "SA"), "HQ"},
        {"no Mighty: the lowest card that is no trump, no left bower and not the heart Q",
         Table().trump(kClub).hand(1, "CA SJ HQ HK").led(0, "D3"), "HK"},
        {"a partner winning, nothing to give, only trumps and the left bower: a low trump",
         Table().trump(kClub).hand(1, "C9 C5 SJ").led(4, "DK D2"), "C5"},
    });
}
