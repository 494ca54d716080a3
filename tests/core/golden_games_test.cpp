// Self-play must not drift: the same seed and time of day play the very same
// games, tick by tick, whatever is done to make the engine faster. Each case
// plays a series through both timers and folds into one digest the whole
// state after every tick of either timer (hands, table, counters, record,
// display texts, the power table and the next number the uniform source
// would give), every sound request, and every finished game's record bytes.
// The expected digests were taken from the engine before it was tuned; a
// change here means a game now plays differently.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/reset.h"
#include "core/self_play.h"
#include "records/npf_file.h"
#include "support/random_games.h"

namespace tarvello {
namespace {

class Digest {
public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; n -= 8, p += 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p, n);
        mix(tail ^ (uint64_t{n} << 56));
    }
    template <class T, size_t N>
    void array(const T (&a)[N]) {
        bytes(a, sizeof a);
    }
    void text(std::string_view t) {
        number(static_cast<int64_t>(t.size()));
        bytes(t.data(), t.size());
    }
    void number(int64_t v) { mix(static_cast<uint64_t>(v)); }
    uint64_t value() const { return h_; }

private:
    // One multiply-xorshift round per word, in the manner of splitmix64.
    void mix(uint64_t w) {
        h_ ^= w + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xBF58476D1CE4E5B9ull;
        h_ ^= h_ >> 31;
    }
    uint64_t h_ = 0xCBF29CE484222325ull;
};

void addView(Digest& d, const TableView& v) {
    for (const SeatView& seat : v.seat) {
        d.text(seat.name);
        d.number(seat.nameRed);
        d.text(seat.comment);
        d.number(seat.balloonVisible);
        d.number(static_cast<int>(seat.expression));
        d.text(seat.role);
        d.number(seat.roleCyan);
        d.text(seat.count);
        d.number(seat.table);
    }
    d.array(v.hand);
    d.number(v.trumpMark);
    d.text(v.bidCount);
    d.text(v.adjutant);
    d.text(v.napoleonTotal);
    d.text(v.alliedTotal);
    d.number(v.leadSuitMark);
    d.text(v.seriesCounter);
    d.text(v.centreMessage);
    d.array(v.kitty);
    d.number(v.kittyVisible);
    d.text(v.indicator);
    d.number(v.indicatorVisible);
    for (const auto& caption : v.bidButton) d.text(caption);
    for (bool shown : v.bidButtonVisible) d.number(shown);
    d.number(v.arrowsVisible);
    d.number(v.timeGauge);
    d.array(v.maisu);
}

// Everything a game keeps, but indicatorKey, which only remembers what the
// indicator text was last worked out for.
void addState(Digest& d, const GameState& s) {
    d.array(s.intTefuda);
    d.array(s.intSortTefuda);
    d.array(s.intHaifu);
    d.array(s.intSuitMaisu);
    d.array(s.intBafuda);
    for (int v : {s.intBafudaMaisu, s.intDaifudaSuit, s.intDaifudaPlayer, s.intIchiban, s.intTurn})
        d.number(v);
    d.array(s.intTurnWinner);
    for (int v : {s.intJunban, s.intNapoleon, s.intSengenSuit, s.intSengenMaisu, s.intFukukanCard})
        d.number(v);
    d.text(s.strFukukan);
    d.number(s.bFukukanHakkaku);
    d.array(s.intYakusyoku);
    d.array(s.intYakufuda);
    d.array(s.intCardPowerStore);
    for (int v : {s.bSameSuit, phaseCode(s.intPhase), s.intPlayerSeat}) d.number(v);
    d.array(s.intRule);
    for (const auto& c : s.strConfig) d.text(c);
    d.number(s.intInterval);
    d.number(s.intGameCount);
    d.array(s.intFu);
    d.array(s.intHyoka);
    d.array(s.intSeiseki);
    d.array(s.intCpuParam);
    d.number(s.bTefudaLock);
    d.number(s.intTimeGate);
    d.array(s.intSupport);
    d.array(s.intCardCheck);
    d.number(s.bNetPlay);
    for (int v : {s.intSeisekiMode, s.intSengenSeat, s.intFukukanKouho, s.intSuteCount, s.intJokerSlot})
        d.number(v);
    d.array(s.intBafudaPower);
    d.text(s.strTimeText);
    for (int v : {s.timer1Period, static_cast<int>(s.timer1Enabled), static_cast<int>(s.actionBusy), s.redealCount,
                  s.illegalChoiceCount})
        d.number(v);
    UniformSource ahead = s.random;
    const double next = ahead.next();
    d.bytes(&next, sizeof next);
    addView(d, s.view);
}

class DigestHost : public GameHost {
public:
    explicit DigestHost(Digest& d) : d_(d) {}
    void Sound(int code, int count) override {
        d_.number(code * 1000 + count);
    }
    void gameFinished() override { finished = true; }
    bool finished = false;

private:
    Digest& d_;
};

// The timers as runTimers fires them, with the state taken after each tick.
void playDigested(GameState& s, DigestHost& host, Digest& d) {
    constexpr long kIndicatorPeriod = 100;
    long nextIndicator = kIndicatorPeriod;
    long nextGame = s.timer1Period > 0 ? s.timer1Period : 1;
    for (int ticks = 0; !host.finished && ticks < 20000 && s.timer1Enabled; ++ticks) {
        if (nextIndicator <= nextGame) {
            const long due = (nextGame - nextIndicator) / kIndicatorPeriod + 1;
            onTimer2Repeated(s, host, static_cast<int>(due));
            nextIndicator += due * kIndicatorPeriod;
            addState(d, s);
        }
        const long now = nextGame;
        onTimer1(s, host);
        addState(d, s);
        nextGame = now + (s.timer1Period > 0 ? s.timer1Period : 1);
    }
}

struct GoldenCase {
    const char* name;
    const char* time;
    uint32_t seed;
    int games;
    void (*rules)(GameState&);
    uint64_t everyTick;  // the whole state after every tick of the series
    uint64_t records;    // the record bytes of a longer series
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

std::string hex(uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(v));
    return text;
}

GameState seriesStart(const GoldenCase& c) {
    GameState s;
    s.random = UniformSource(c.seed);
    s.strTimeText = c.time;
    MenuReset(s);
    testing::defaultRulesNoHuman(s);
    if (c.rules) c.rules(s);
    return s;
}

const GoldenCase kGoldenCases[] = {
    {"defaults", "21:07:45", 1, 1000, nullptr, 0x1bfb5e1334455905ull, 0x332ba532bde4bbb8ull},
    {"another seed and time", "03:33:33", 7, 1000, nullptr, 0x5f872f381cf2b310ull, 0x8ff87ad24f84383dull},
    {"club legend", "10:00:01", 2, 400, [](GameState& s) { s.intRule[rule::kClubLegend] = 1; }, 0x76ca7c1f97c25a63ull, 0xfbf8d20ec5b58c63ull},
    {"よろめき返し off", "13:14:15", 3, 400, [](GameState& s) { s.intRule[rule::kYoromekiGaeshi] = 1; }, 0xddc9b9ec3f5eed6full, 0x0235fe3bbf36681cull},
    {"spade 3 calls the Joker", "16:17:18", 4, 400, [](GameState& s) { s.intRule[rule::kJokerRequest] = 1; }, 0xdb63cf55f8f2c4eeull, 0xc4511a4eda0e2718ull},
    {"no-trump barred", "19:20:21", 5, 400, [](GameState& s) { s.intRule[rule::kNoTrumpBid] = 1; }, 0x1ba0ded37c4cb825ull, 0x6634728093b0575dull},
    {"everything switched", "22:23:24", 6, 400,
     [](GameState& s) {
         s.intRule[rule::kYoromekiGaeshi] = 1;
         s.intRule[rule::kClubLegend] = 1;
         s.intRule[rule::kJokerRequest] = 1;
         s.intRule[rule::kNoTrumpBid] = 1;
         s.intInterval = 250;
     },
     0x1a3fec5daf38f316ull, 0xc0047101b1eaeaf2ull},
};

class GoldenGames : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenGames, EveryTickOfTheSeriesIsAsBefore) {
    const GoldenCase& c = GetParam();
    GameState s = seriesStart(c);
    Digest d;
    for (int g = 1; g <= c.games; ++g) {
        if (g > 1) NextGameReset(s);
        DigestHost host(d);
        host.finished = false;
        GameOpenWithSettings(s, host);
        addState(d, s);
        playDigested(s, host, d);
        ASSERT_TRUE(host.finished) << "game " << g;
        ++s.intGameCount;
    }
    EXPECT_EQ(hex(d.value()), hex(c.everyTick)) << c.name;
}

TEST_P(GoldenGames, TheRecordsOfALongerSeriesAreAsBefore) {
    const GoldenCase& c = GetParam();
    GameState s = seriesStart(c);
    Digest d;
    QuietHost host;
    for (int g = 1; g <= 10 * c.games; ++g) {
        if (g > 1) NextGameReset(s);
        ASSERT_TRUE(playWholeGame(s, host)) << "game " << g;
        const QByteArray bytes = npfBytes(recordOf(s));
        d.bytes(bytes.constData(), static_cast<size_t>(bytes.size()));
        d.number(s.redealCount);
        d.text(s.view.centreMessage);
        ++s.intGameCount;
    }
    addState(d, s);
    EXPECT_EQ(hex(d.value()), hex(c.records)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenGames, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace tarvello
