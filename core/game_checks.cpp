#include "core/game_checks.h"

#include "records/npf_file.h"

namespace tarvello {

namespace {

void add(int16_t (&count)[53], int c, int& stray) {
    if (c >= 0 && c <= 52) ++count[c];
    else ++stray;
}

// The cards seen so far as bits; a card seen twice or a value that is no
// card spoils the set.
struct CardSet {
    uint64_t seen = 0;
    bool spoiled = false;
    void add(int c) {
        if (c < 0 || c > 52) {
            spoiled = true;
            return;
        }
        const uint64_t bit = uint64_t{1} << c;
        spoiled |= (seen & bit) != 0;
        seen |= bit;
    }
};

constexpr uint64_t kAllCards = (uint64_t{1} << 53) - 1;

// The slow account, only to say what went wrong.
std::string describeCards(const GameState& s, int recorded) {
    int16_t count[53] = {};
    int stray = 0;
    for (int seat = 0; seat < 5; ++seat)
        for (int slot = 0; slot < 13; ++slot)
            if (s.intTefuda[seat][slot] != kEmpty) add(count, s.intTefuda[seat][slot], stray);
    for (int k = 0; k < 3; ++k) add(count, s.intFu[12][k], stray);
    for (int t = 0; t < recorded && t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) add(count, s.intFu[t][seat], stray);
    if (s.intPhase != 10)
        for (int k = 0; k < s.intBafudaMaisu && k < 5; ++k) add(count, s.intBafuda[(s.intDaifudaPlayer + k) % 5], stray);
    for (int c = 0; c <= 52; ++c)
        if (count[c] != 1)
            return "card " + std::to_string(c) + " is accounted for " + std::to_string(count[c]) + " times in trick " +
                   std::to_string(s.intTurn);
    return "a value that is no card lies in a hand, the record or on the table";
}

}  // namespace

std::string checkCardsAccounted(const GameState& s) {
    const bool discarded = s.intPhase >= 8 && s.intPhase <= 11;
    if (!discarded) return {};
    CardSet cards;
    int faces = 0;
    for (int seat = 0; seat < 5; ++seat) {
        for (int slot = 0; slot < 13; ++slot) {
            const int c = s.intTefuda[seat][slot];
            if (c == kEmpty) continue;
            cards.add(c);
            faces += isFaceCard(static_cast<Card>(c));
        }
    }
    for (int k = 0; k < 3; ++k) cards.add(s.intFu[12][k]);
    const int recorded = s.intPhase == 10 ? s.intTurn + 1 : s.intTurn;
    for (int t = 0; t < recorded && t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) cards.add(s.intFu[t][seat]);
    if (s.intPhase != 10)
        for (int k = 0; k < s.intBafudaMaisu && k < 5; ++k) cards.add(s.intBafuda[(s.intDaifudaPlayer + k) % 5]);
    if (cards.spoiled || cards.seen != kAllCards) return describeCards(s, recorded);
    int won = faces;
    for (int i = 0; i <= 5; ++i) won += s.intYakufuda[i];
    if (won != 20) return "face cards add up to " + std::to_string(won) + " in trick " + std::to_string(s.intTurn);
    return {};
}

std::vector<std::string> checkFinishedGame(const GameState& s) {
    std::vector<std::string> failures;
    if (s.intTurn != 10) failures.push_back("the game stopped in trick " + std::to_string(s.intTurn));
    if (s.illegalChoiceCount != 0)
        failures.push_back(std::to_string(s.illegalChoiceCount) + " computer choices were not legal plays");
    int16_t count[53] = {};
    int stray = 0;
    for (int t = 0; t < 10; ++t)
        for (int seat = 0; seat < 5; ++seat) add(count, s.intFu[t][seat], stray);
    for (int k = 0; k < 3; ++k) add(count, s.intFu[12][k], stray);
    for (int c = 0; c <= 52; ++c)
        if (count[c] != 1) failures.push_back("card " + std::to_string(c) + " played " + std::to_string(count[c]) + " times");
    for (int k = 0; k < 3; ++k) {
        const int c = s.intFu[11][k];
        if (c < 0 || c > 52 || s.intHaifu[c] != 0) failures.push_back("the kitty record holds a dealt card");
    }
    int total = 0, side = 0;
    for (int seat = 0; seat < 5; ++seat) {
        total += s.intYakufuda[seat];
        if (s.intYakusyoku[seat] % 3 != 0) side += s.intYakufuda[seat];
        if (s.view.maisu[seat] != s.intYakufuda[seat]) failures.push_back("a seat's count label disagrees with its cards");
    }
    if (total != 20) failures.push_back("face cards won add up to " + std::to_string(total));
    if (s.view.maisu[5] != side || s.view.maisu[6] != 20 - side)
        failures.push_back("the side totals shown are " + std::to_string(s.view.maisu[5]) + " and " +
                           std::to_string(s.view.maisu[6]) + ", the sides won " + std::to_string(side));
    const char* expected = s.intSengenMaisu <= side ? "ナポレオン軍の勝利" : "連合軍の勝利";
    if (s.view.centreMessage != expected) failures.push_back("the result shown is " + s.view.centreMessage);
    return failures;
}

std::string checkRecordRoundTrip(const GameState& s, const QString& path) {
    const NpfRecord written = recordOf(s);
    const QByteArray bytes = npfBytes(written);
    std::optional<NpfRecord> read;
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
    if (npfBytes(*read) != bytes) return "the record saved again is not the same bytes";
    return {};
}

void CheckingHost::fail(std::string text) {
    if (failures.size() < 5) failures.push_back(std::move(text));
}

void CheckingHost::Sound(int code, int) {
    if (code != 0) return;
    ++cardsPlayed;
    const GameState& s = s_;
    if (s.intPhase != 9 && s.intPhase != 10) return;  // a discard, or a card still on its way
    const int n = s.intBafudaMaisu;
    if (n < 1 || n > 5) {
        fail("a card was played with " + std::to_string(n) + " cards on the table");
        return;
    }
    const int seat = (s.intDaifudaPlayer + n - 1) % 5;
    const int card = s.intBafuda[seat];
    if (card < 0 || card > 52) {
        fail("seat " + std::to_string(seat) + " played " + std::to_string(card));
        return;
    }
    const uint64_t bit = uint64_t{1} << card;
    if (played_ & bit) fail("card " + std::to_string(card) + " was played twice");
    played_ |= bit;
    for (int slot = 0; slot < 13; ++slot)
        if (s.intTefuda[seat][slot] == card) fail("card " + std::to_string(card) + " was played and kept");
    if (s.intPhase == 10) {
        std::string account = checkCardsAccounted(s);
        if (!account.empty()) fail(std::move(account));
    }
}

}  // namespace tarvello
