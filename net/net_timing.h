#pragma once
// How long the table takes to show each step of a game, as the network
// window animates it: the host waits these out before its next step, so a
// table of computers plays at the pace of people watching it, and the
// window's animations fit inside them.
#include <cstdint>

#include "net/net_tricks.h"

namespace tarvello::net {

inline constexpr uint32_t kCardStepMs = 10;                // one of a card's five steps
inline constexpr uint32_t kCardMoveMs = 5 * kCardStepMs;   // a card across the table
inline constexpr uint32_t kSlotMs = 30;                    // a hand slot turned or shown
inline constexpr uint32_t kPlayedSlotMs = 8;               // the same after a card is played
inline constexpr uint32_t kBlinkPhaseMs = 150;             // the turn marker on, or off
inline constexpr uint32_t kBlinkMs = 8 * kBlinkPhaseMs;    // four blinks
inline constexpr uint32_t kComputerMs = 1000;              // before a computer seat acts
inline constexpr uint32_t kAdjutantMessageMs = 100;        // before the host names the card
inline constexpr uint32_t kKittyCardMs = 300;              // the kitty shown card by card
inline constexpr uint32_t kKittyWaitMs = 1000;             // before the kitty moves
inline constexpr uint32_t kDiscardGapMs = 100;             // between discards; cards leaving
inline constexpr uint32_t kAfterDiscardsMs = 1000;         // before the Napoleon leads

// The deal: 50 cards to the seats, two to the kitty spots, the hand turned
// face down and shown sorted.
constexpr uint32_t dealShowMs() { return 52 * kCardMoveMs + 10 * kSlotMs + 13 * kSlotMs; }
// The adjutant card named: the Napoleon's machine shows him the kitty and
// takes it into his hand; the others move three backs to him.
constexpr uint32_t adjutantShowMs(bool localNapoleon) {
    return localNapoleon ? 3 * kKittyCardMs + kKittyWaitMs + 3 * kCardMoveMs + 26 * kSlotMs
                         : kKittyWaitMs + 3 * kCardMoveMs;
}
// The three discards laid down.
constexpr uint32_t discardsShowMs(bool localNapoleon) {
    return 3 * (kCardMoveMs + kDiscardGapMs) + (localNapoleon ? 20 * kSlotMs : 0);
}
// A card played, and what it brought: the reveal, the trick collected.
inline uint32_t playShowMs(const PlayResult& r, bool localCard, bool firstTrick) {
    uint32_t ms = kCardMoveMs + (localCard ? 26 * kPlayedSlotMs : 0);
    if (r.revealed) ms += kBlinkMs;
    if (r.trick) ms += kBlinkMs + (firstTrick ? 3 : 0) * (kCardMoveMs + kDiscardGapMs) + 5 * (kCardMoveMs + kDiscardGapMs);
    return ms;
}

}  // namespace tarvello::net
