// The speed helpers are only a faster way to work out their plain forms:
// both must give the same answers on every row and table, dealt or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

#include "core/fast_paths.h"

namespace tarvello {
namespace {

// Rows as the game leaves them (distinct cards and empty slots) and rows no
// game leaves (a card twice, values that are no card).
void randomRow(std::mt19937& rng, int16_t (&row)[13]) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> anyCard(0, 52);
    std::uniform_int_distribution<int> anyValue(-40, 120);
    for (auto& slot : row) slot = kEmpty;
    const bool odd = kind(rng) == 0;
    for (auto& slot : row) {
        const int k = kind(rng);
        if (k < 3) continue;
        slot = static_cast<int16_t>(odd && k == 9 ? anyValue(rng) : anyCard(rng));
    }
    if (odd) return;
    // Duplicates made empty, as a dealt hand has none.
    uint64_t seen = 0;
    for (auto& slot : row) {
        if (slot == kEmpty) continue;
        if (seen >> slot & 1) slot = kEmpty;
        else seen |= uint64_t{1} << slot;
    }
}

TEST(FastPaths, HandScansAgreeWithThePlainOnes) {
    std::mt19937 rng(20261213);
    for (int round = 0; round < 20000; ++round) {
        int16_t row[13];
        randomRow(rng, row);
        SCOPED_TRACE(::testing::PrintToString(row));
        ASSERT_EQ(fast_paths::cardsOfRow(row), plain_paths::cardsOfRow(row));
        for (int card : {int{row[round % 13]}, round % 53, -1, 80, 65536 + row[0]})
            ASSERT_EQ(fast_paths::slotOf(row, card), plain_paths::slotOf(row, card)) << "card " << card;
        for (int top : {12, 9, 2}) {
            int16_t fast[13], plain[13];
            fast_paths::sortRow(row, fast, top);
            plain_paths::sortRow(row, plain, top);
            ASSERT_EQ(::testing::PrintToString(fast), ::testing::PrintToString(plain)) << "top slot " << top;
        }
    }
}

// Tables of five places with cards and codes of every kind, seen or not,
// and powers with many ties.
TEST(FastPaths, TableScansAgreeWithThePlainOnes) {
    std::mt19937 rng(1213);
    std::uniform_int_distribution<int> anyCard(0, 52);
    std::uniform_int_distribution<int> fewPowers(0, 6);
    std::uniform_int_distribution<int> anyPlaces(0, 31);
    std::uniform_int_distribution<int> oddCode(-30, 90);
    std::uniform_int_distribution<int> anySeat(0, 4);
    std::uniform_int_distribution<int> anyCount(0, 5);
    for (int round = 0; round < 20000; ++round) {
        GameState s;
        for (int code = -26; code <= 78; ++code) s.cardPower(code) = static_cast<int16_t>(fewPowers(rng) * 5);
        for (auto& c : s.intBafuda) c = static_cast<int16_t>(round % 7 == 0 ? oddCode(rng) : anyCard(rng));
        SCOPED_TRACE(::testing::PrintToString(s.intBafuda));
        for (int suit = 0; suit <= 5; ++suit)
            ASSERT_EQ(fast_paths::placesInSuit(s, suit), plain_paths::placesInSuit(s, suit)) << "suit " << suit;
        const unsigned places = static_cast<unsigned>(anyPlaces(rng));
        int16_t fast[5], plain[5];
        fast_paths::placePowers(s, places, fast);
        plain_paths::placePowers(s, places, plain);
        ASSERT_EQ(::testing::PrintToString(fast), ::testing::PrintToString(plain)) << "places " << places;
        const int first = anySeat(rng);
        const int count = anyCount(rng);
        ASSERT_EQ(fast_paths::strongestPlace(plain, first, count), plain_paths::strongestPlace(plain, first, count))
            << "powers " << ::testing::PrintToString(plain) << ", from " << first << ", " << count << " places";
    }
}

// Both deal from the same draws: the same hands, the same cards marked, and
// no draw more or less taken.
TEST(FastPaths, HandsAreDealtAsThePlainDealDealsThem) {
    std::mt19937 rng(53);
    for (int round = 0; round < 2000; ++round) {
        const int deck = 13 + round % 41;
        const int count = 1 + round % 13 <= deck ? 1 + round % 13 : deck;
        int16_t dealtBefore[53] = {};
        std::uniform_int_distribution<int> anyCard(0, deck - 1);
        for (int c = 0; c < deck - count; ++c) dealtBefore[anyCard(rng)] = 1;
        std::vector<int> draws;
        for (int k = 0; k < 2000; ++k) draws.push_back(anyCard(rng));
        int free = 0;
        for (int c = 0; c < deck; ++c) free += dealtBefore[c] == 0;
        if (free < count) continue;

        int16_t fastHand[13] = {}, plainHand[13] = {};
        int16_t fastDealt[53], plainDealt[53];
        std::copy(std::begin(dealtBefore), std::end(dealtBefore), fastDealt);
        std::copy(std::begin(dealtBefore), std::end(dealtBefore), plainDealt);
        size_t fastNext = 0, plainNext = 0;
        fast_paths::fillHand(fastHand, count, fastDealt, [&] { return draws.at(fastNext++); });
        plain_paths::fillHand(plainHand, count, plainDealt, [&] { return draws.at(plainNext++); });
        ASSERT_EQ(fastNext, plainNext) << "round " << round;
        ASSERT_EQ(::testing::PrintToString(fastHand), ::testing::PrintToString(plainHand)) << "round " << round;
        ASSERT_EQ(::testing::PrintToString(fastDealt), ::testing::PrintToString(plainDealt)) << "round " << round;
    }
}

}  // namespace
}  // namespace tarvello
