/*
 * Verifies a game's invariants for self-play and the checking build: each of the 53 cards in
 * exactly one place, twenty face cards, count labels that match the cards won, and a result that
 * matches the contract. The check functions only return failure texts; the require functions print
 * those texts and abort, but only when fifty cards are marked dealt. CheckingHost hooks the card
 * sound to check each play as it happens and runs the full account when a trick ends.
 */
#include "core/game_checks.h"

#include <cstdio>
#include <cstdlib>

#include "records/npf_file.h"

namespace tarvello {

namespace {

// A code outside 0..52 is not counted but raises the stray total, so a bad value shows up without
// indexing past the array.
void add(int16_t (&count)[53], int c, int& stray) {
    if (c >= 0 && c <= 52) ++count[c];
    else ++stray;
}

constexpr uint64_t kAllCards = (uint64_t{1} << 53) - 1;

constexpr uint64_t faceCardBits() {
    uint64_t m = 0;
    for (int c = 0; c <= 52; ++c)
        if (isFaceCard(static_cast<Card>(c))) m |= uint64_t{1} << c;
    return m;
}
constexpr uint64_t kFaceCardBits = faceCardBits();

// The slow account, only to say what went wrong.
std::string describeCards(const GameState& s, int recorded) {
    int16_t count[53] = {};
    int stray = 0;
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] != kEmpty) add(count, s.intTefuda[seat][slot], stray);
    for (int k = 0; k < 3; ++k) add(count, s.intFu[kFuDiscards][k], stray);
    for (int t = 0; t < recorded && t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) add(count, s.intFu[t][seat], stray);
    // Once the trick is complete its cards are already in row intTurn of the record, so the table
    // is skipped to avoid counting them twice.
    if (s.intPhase != Phase::TrickComplete)
        for (int k = 0; k < s.intBafudaMaisu && k < 5; ++k) add(count, s.intBafuda[(s.intDaifudaPlayer + k) % 5], stray);
    for (int c = 0; c <= 52; ++c)
        if (count[c] != 1)
            return "card " + std::to_string(c) + " is accounted for " + std::to_string(count[c]) + " times in trick " +
                   std::to_string(s.intTurn);
    // Every card counted exactly once here means the failure came from a value outside 0..52.
    return "a value that is no card lies in a hand, the record or on the table";
}

}  // namespace

std::string checkCardsAccounted(const GameState& s) {
    // Only phases whose enum values lie from HumanPlays to HumanNamesJokerSuit are checked; any
    // other phase passes with an empty string.
    const bool discarded = s.intPhase >= Phase::HumanPlays && s.intPhase <= Phase::HumanNamesJokerSuit;
    if (!discarded) return {};
    // Runs after every trick of every simulated game, so it only gathers the
    // cards as bits and counts them; the slow account says what went wrong.
    // A duplicate shows as fewer bits than cards, a value that is no card as
    // a stray. The five hands are one run of 65 slots, read without a branch
    // on what each slot holds: the bits first, then the counts of cards and
    // of empty slots (anything else is a stray).
    const int16_t* hands = &s.intTefuda[0][0];
    constexpr int kSlots = 5 * 13;
    uint64_t held = 0;
    for (int i = 0; i < kSlots; ++i) {
        // The unsigned cast turns negative codes into large ones; a non-card contributes a zero
        // shifted by its low six bits, so 80 gives 0 << 16 and sets nothing.
        const auto c = static_cast<uint16_t>(hands[i]);
        held |= static_cast<uint64_t>(c <= 52u) << (c & 63);
    }
    int cards = 0, empty = 0;
    for (int i = 0; i < kSlots; ++i) {
        cards += static_cast<uint16_t>(hands[i]) <= 52u;
        empty += hands[i] == kEmpty;
    }
    // Each of the 65 slots must be a card or empty; anything else makes the two sums fall short.
    bool stray = cards + empty != kSlots;
    uint64_t seen = held;
    auto add = [&](int c) {
        const bool card = static_cast<unsigned>(c) <= 52u;
        seen |= static_cast<uint64_t>(card) << (c & 63);
        cards += card;
        stray |= !card;
    };
    for (int k = 0; k < 3; ++k) add(s.intFu[kFuDiscards][k]);
    // After a complete trick, row intTurn has been written too, so one more row is counted.
    const int recorded = s.intPhase == Phase::TrickComplete ? s.intTurn + 1 : s.intTurn;
    for (int t = 0; t < recorded && t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) add(s.intFu[t][seat]);
    // The trick in progress is read in playing order from the leader: leader 3 with two cards out
    // reads places 3 and 4.
    if (s.intPhase != Phase::TrickComplete)
        for (int k = 0; k < s.intBafudaMaisu && k < 5; ++k) add(s.intBafuda[(s.intDaifudaPlayer + k) % 5]);
    // All 53 bits seen among exactly 53 card values means each card appears once; otherwise the
    // slow account builds the message.
    if (stray || seen != kAllCards || cards != 53) return describeCards(s, recorded);
    // The hands hold each card once (all 53 seen among 53 values), so their
    // face cards are the face-card bits of what they hold.
    int won = 0;
    for (uint64_t faces = held & kFaceCardBits; faces != 0; faces &= faces - 1) ++won;
    // Face cards still held plus the six intYakufuda entries 0..5 must make twenty.
    for (int i = 0; i <= 5; ++i) won += s.intYakufuda[i];
    if (won != 20) return "face cards add up to " + std::to_string(won) + " in trick " + std::to_string(s.intTurn);
    return {};
}

std::vector<std::string> checkFinishedGame(const GameState& s) {
    std::vector<std::string> failures;
    if (s.illegalChoiceCount != 0)
        failures.push_back(std::to_string(s.illegalChoiceCount) + " computer choices were not legal plays");
    for (std::string& f : checkFinishedTable(s)) failures.push_back(std::move(f));
    return failures;
}

std::vector<std::string> checkFinishedTable(const GameState& s) {
    std::vector<std::string> failures;
    if (s.intTurn != 10) failures.push_back("the game stopped in trick " + std::to_string(s.intTurn));
    int16_t count[53] = {};
    int stray = 0;
    // The ten recorded tricks of five cards plus the three discards must hold each card once: 50 +
    // 3 = 53.
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) add(count, s.intFu[t][seat], stray);
    for (int k = 0; k < 3; ++k) add(count, s.intFu[kFuDiscards][k], stray);
    for (int c = 0; c <= 52; ++c)
        if (count[c] != 1) failures.push_back("card " + std::to_string(c) + " played " + std::to_string(count[c]) + " times");
    for (int k = 0; k < 3; ++k) {
        const int c = s.intFu[kFuKitty][k];
        // Each kitty entry must be a card code that the deal left unmarked in intHaifu.
        if (c < 0 || c > 52 || s.intHaifu[c] != 0) failures.push_back("the kitty record holds a dealt card");
    }
    int total = 0, side = 0;
    for (int seat = 0; seat < 5; ++seat) {
        total += s.intYakufuda[seat];
        // Seats whose intYakusyoku is not a multiple of three count toward the side; with a side
        // of 13, labels 5 and 6 must read 13 and 7.
        if (s.intYakusyoku[seat] % 3 != 0) side += s.intYakufuda[seat];
        if (s.view.maisu[seat] != s.intYakufuda[seat]) failures.push_back("a seat's count label disagrees with its cards");
    }
    if (total != 20) failures.push_back("face cards won add up to " + std::to_string(total));
    if (s.view.maisu[5] != side || s.view.maisu[6] != 20 - side)
        failures.push_back("the side totals shown are " + std::to_string(s.view.maisu[5]) + " and " +
                           std::to_string(s.view.maisu[6]) + ", the sides won " + std::to_string(side));
    // The contract is met when the bid count is at most the side's face cards: with a bid of 13
    // and a side of 13, the Napoleon side's message is expected.
    const char* expected = s.intSengenMaisu <= side ? "ナポレオン軍の勝利" : "連合軍の勝利";
    if (s.view.centreMessage != expected) failures.push_back("the result shown is " + s.view.centreMessage);
    return failures;
}

std::vector<std::string> checkCompleteTrick(const GameState& s) {
    std::vector<std::string> failures;
    const int t = s.intTurn;
    const std::string trick = " in trick " + std::to_string(t);
    if (s.intPhase != Phase::TrickComplete || s.intBafudaMaisu != 5)
        failures.push_back(std::to_string(s.intBafudaMaisu) + " cards make a trick" + trick);
    if (t < 0 || t > 9) {
        failures.push_back("no trick" + trick);
        return failures;
    }
    for (int seat = 0; seat < 5; ++seat) {
        const int c = s.intFu[t][seat];
        if (c < 0 || c > 52) failures.push_back("seat " + std::to_string(seat) + " played no card" + trick);
        else if (c != s.intBafuda[seat]) failures.push_back("the record of seat " + std::to_string(seat) + " is not its card" + trick);
    }
    if (!isSeat(s.intIchiban) || s.intTurnWinner[t] != s.intIchiban) failures.push_back("no winner" + trick);
    if (std::string account = checkCardsAccounted(s); !account.empty()) failures.push_back(std::move(account));
    for (int seat = 0; seat < 5; ++seat)
        if (s.view.maisu[seat] != s.intYakufuda[seat])
            failures.push_back("seat " + std::to_string(seat) + "'s count label disagrees with its cards" + trick);
    return failures;
}

namespace {

// The deal marks fifty cards as dealt; a table laid out by hand marks none.
bool isDealtGame(const GameState& s) {
    int dealt = 0;
    for (int16_t d : s.intHaifu) dealt += d != 0;
    return dealt == 50;
}

// `when` finishes the header line; the process ends with abort after every failure is listed.
void requireNoFailures(const std::vector<std::string>& failures, const char* when) {
    if (failures.empty()) return;
    std::fprintf(stderr, "tarvello: the game is no longer sound %s:\n", when);
    for (const std::string& f : failures) std::fprintf(stderr, "  %s\n", f.c_str());
    std::abort();
}

}  // namespace

void requireSoundTrick(const GameState& s) {
    if (isDealtGame(s)) requireNoFailures(checkCompleteTrick(s), "after a trick");
}

void requireSoundFinishedGame(const GameState& s) {
    // Uses the table checks rather than checkFinishedGame, so replaced computer choices alone do
    // not abort.
    if (isDealtGame(s)) requireNoFailures(checkFinishedTable(s), "at the end of the game");
}

std::string checkRecordRoundTrip(const GameState& s, const QString& path) {
    const NpfRecord written = recordOf(s);
    const QByteArray bytes = npfBytes(written);
    std::optional<NpfRecord> read;
    // An empty path only parses the formatted bytes; otherwise the record goes through a file, is
    // loaded into a fresh state and rebuilt from that state.
    if (path.isEmpty()) {
        read = parseNpf(bytes);
    } else {
        if (!FuSave(s, path)) return "the record could not be saved to " + path.toStdString();
        GameState loaded;
        if (!FuLoad(loaded, path)) return "the saved record " + path.toStdString() + " does not load";
        read = recordOf(loaded);
    }
    if (!read) return "the record does not read back";
    if (!(*read == written)) return "the record reads back different";
    // Equal records could still format differently, so the bytes are compared as well.
    if (npfBytes(*read) != bytes) return "the record saved again is not the same bytes";
    return {};
}

void CheckingHost::fail(std::string text) {
    if (failures.size() < 5) failures.push_back(std::move(text));
}

void CheckingHost::Sound(int code, int) {
    if (code != sound::kCard) return;
    ++cardsPlayed;
    const GameState& s = s_;
    if (s.intPhase != Phase::Playing && s.intPhase != Phase::TrickComplete) return;  // a discard, or a card still on its way
    const int n = s.intBafudaMaisu;
    if (n < 1 || n > 5) {
        fail("a card was played with " + std::to_string(n) + " cards on the table");
        return;
    }
    // The card just played is the nth from the leader: leader 4 with three cards out gives seat (4
    // + 2) % 5 = 1.
    const int seat = (s.intDaifudaPlayer + n - 1) % 5;
    const int card = s.intBafuda[seat];
    if (card < 0 || card > 52) {
        fail("seat " + std::to_string(seat) + " played " + std::to_string(card));
        return;
    }
    const uint64_t bit = uint64_t{1} << card;
    // played_ gathers every card this host has seen, so a repeat across tricks is caught.
    if (played_ & bit) fail("card " + std::to_string(card) + " was played twice");
    played_ |= bit;
    bool kept = false;
    for (int slot = 0; slot < 13; ++slot) kept |= s.intTefuda[seat][slot] == card;
    if (kept) fail("card " + std::to_string(card) + " was played and kept");
    // The full account runs only once the fifth card completes the trick.
    if (s.intPhase == Phase::TrickComplete) {
        std::string account = checkCardsAccounted(s);
        if (!account.empty()) fail(std::move(account));
    }
}

}  // namespace tarvello
