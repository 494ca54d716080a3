/*
 * Checks the card a computer adjutant chooses, through expectChoices on Table setups from
 * table_builder. Each row names a case, builds a table and gives the expected card, plus the suit
 * for leads. FukuDaifuda covers leading; the FukuCut tests cover following in the first trick, in
 * later tricks and when void in the lead suit.
 */
#include "tests/cpu/table_builder.h"

using namespace tarvello;
using namespace tarvello::cpu_testing;

// The first heart in deal order is HJ, so it is led as trump. In the "spades trump" row no trump()
// is called, which as that row's name shows leaves spades as trump, so the Mighty counts as a
// trump lead.
TEST(FukuDaifuda, Leads) {
    expectChoices({
        {"his first trump in deal order, the right bower included",
         Table().trump(kHeart).adjutant(1).hand(1, "C4 HJ H2").toLead(1), "HJ", kHeart},
        {"the left bower is no trump lead, nor a plain one",
         Table().trump(kHeart).adjutant(1).hand(1, "DJ C4").toLead(1), "C4", kClub},
        {"no trump in hand: his first plain card in deal order",
         Table().trump(kHeart).adjutant(1).hand(1, "SA Jo D7 C2").toLead(1), "D7", kDiamond},
        {"only the Joker and the Mighty: the first in deal order",
         Table().trump(kHeart).adjutant(1).hand(1, "SA Jo").toLead(1), "SA", kSpade},
        {"spades trump: the Mighty is a trump lead", Table().adjutant(1).hand(1, "D3 SA S2").toLead(1), "SA", kSpade},
        {"no trump: nothing is a trump lead", Table().trump(kNoTrump).adjutant(1).hand(1, "Jo D5").toLead(1), "D5",
         kDiamond},
    });
}

// turn(0) makes this the first trick. discards(n) fills the pot and adjutantCard sets the card
// that named the adjutant. Named by the Mighty, he plays SA when the pot holds a discard and S9
// when it is empty.
TEST(FukuCut, FirstTrick) {
    expectChoices({
        {"named by the Mighty, the Napoleon's spade 5 into a rich pot: the Mighty at once",
         Table().trump(kHeart).turn(0).discards(1).adjutantCard("SA").adjutant(1).hand(1, "S9 SA D4").led(0, "S5"),
         "SA"},
        {"named by the Mighty but nothing in the pot: a low spade",
         Table().trump(kHeart).turn(0).adjutantCard("SA").adjutant(1).hand(1, "S9 SA D4").led(0, "S5"), "S9"},
        {"named by the Joker, two face cards in the pot, the Napoleon's club 9: the Joker",
         Table().trump(kHeart).turn(0).discards(2).adjutantCard("Jo").adjutant(1).hand(1, "CK Jo C2").led(0, "C9"),
         "Jo"},
        {"the Napoleon's club A holds the trick alone: the adjutant gives his K",
         Table().trump(kHeart).turn(0).discards(2).adjutantCard("Jo").adjutant(1).hand(1, "CK Jo C2").led(0, "CA"),
         "CK"},
        {"the Napoleon's left bower holds it too",
         Table().trump(kHeart).turn(0).discards(2).adjutantCard("Jo").adjutant(1).hand(1, "D2 Jo").led(0, "DJ"), "D2"},
    });
}

// No turn() is given, so these rows play after the first trick.
TEST(FukuCut, LaterTricks) {
    expectChoices({
        {"the Napoleon winning: a lead-suit Q, also while hidden",
         Table().adjutant(1).hand(1, "D4 DQ").led(0, "DA"), "DQ"},
        {"never the right bower to the Napoleon",
         Table().trump(kDiamond).adjutant(1).hand(1, "DJ DQ").led(0, "DA"), "DQ"},
        {"the right bower stays even when it is his only face card",
         Table().trump(kDiamond).adjutant(1).hand(1, "DJ D8").led(0, "D5"), "D8"},
        {"an empty pot and the Napoleon not winning: a low card of 2..9",
         Table().adjutant(2).hand(2, "H10 H8 H3").led(0, "H5 H6"), "H3"},
        {"only the 10 under the 9 limit: the lowest lead card",
         Table().adjutant(2).hand(2, "H10 HK").led(0, "H5 H6"), "H10"},
        {"a rich trick led by an allied seat: the cheapest winner",
         Table().adjutant(1).hand(1, "DA DK D2").led(4, "DQ D10"), "DK"},
        {"a rich pot, no Mighty, the Napoleon winning: no Joker grab; void, nothing to give, his lowest card",
         Table().adjutant(1).hand(1, "Jo C5").led(4, "HK HA"), "C5"},
        {"the same with an allied seat winning: the Joker",
         Table().adjutant(1).hand(1, "Jo C5").led(4, "HA HK"), "Jo"},
        {"the Joker request comes first", Table().adjutant(1).hand(1, "C5 Jo").led(0, "C3"), "Jo"},
    });
}

// Under club trump with H5 and HA down, C3 is the cheapest trump that wins. While the table is all
// hearts, C2 rates as trump same-two at 28, above CK's 27, so CK becomes the cheaper winner.
TEST(FukuCut, VoidInTheLeadSuit) {
    expectChoices({
        {"the Napoleon winning: his lowest face card but the Mighty and the left bower",
         Table().trump(kClub).adjutant(1).hand(1, "SA SJ H10 C5").led(0, "DA"), "H10"},
        {"an empty pot: his lowest card of 2..9, the Joker counting as one",
         Table().adjutant(2).hand(2, "D10 C10 Jo").led(0, "H5 H6"), "Jo"},
        {"face cards in the trick: the cheapest trump that beats it",
         Table().trump(kClub).adjutant(2).hand(2, "CK C3 DA").led(0, "H5 HA"), "C3"},
        {"while the table is all one suit the trump 2 is rated as under same-two, above the K",
         Table().trump(kClub).adjutant(2).hand(2, "CK C2 DA").led(0, "H5 HA"), "CK"},
    });
}
