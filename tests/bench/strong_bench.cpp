// One decision of the strong computer player at its default budget, over
// the positions of real games: every bid, adjutant card, discard and card
// a strong seat among four characters is asked for. Reports the median and
// the 99th percentile of a decision's time beside the mean, in the thread's
// processor time and on the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "core/game_engine.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "cpu/observation.h"
#include "cpu/strong_player.h"
#include "settings/config_file.h"

namespace tarvello {
namespace {

// The processor time of this thread in ms: the machine is shared, and a
// decision's wall-clock time also counts whatever else ran meanwhile.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Records what a strong seat is asked, and answers as the strong player.
class RecordingPlayer : public SeatPlayer {
public:
    explicit RecordingPlayer(std::vector<Observation>& asked) : asked_(asked), player_(StrongOptions{.playouts = 1}) {}
    BidChoice bid(const Observation& o) override { asked_.push_back(o); return player_.bid(o); }
    int16_t adjutantCard(const Observation& o) override { asked_.push_back(o); return player_.adjutantCard(o); }
    std::array<int16_t, 3> discards(const Observation& o) override { asked_.push_back(o); return player_.discards(o); }
    int16_t card(const Observation& o) override { asked_.push_back(o); return player_.card(o); }

private:
    std::vector<Observation>& asked_;
    StrongPlayer player_;
};

std::vector<Observation> positions(int games) {
    std::vector<Observation> asked;
    RecordingPlayer recorder(asked);
    GameState s;
    s.strTimeText = "21:07:45";
    MenuReset(s);
    applyDefaultRules(s, 0);
    for (int g = 0; g < games; ++g) {
        NextGameReset(s);
        s.seatPlayers[g % 5] = &recorder;
        QuietHost host;
        playWholeGame(s, host);
        s.seatPlayers[g % 5] = nullptr;
    }
    return asked;
}

// The p-th percentile (0 to 100) of a list of times, by rank.
double percentile(std::vector<double> times, int p) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, times.size() * static_cast<size_t>(p) / 100)];
}

// One decision of the player, thrown away.
void decide(StrongPlayer& player, const Observation& o) {
    switch (o.decision) {
    case Decision::Bid: benchmark::DoNotOptimize(player.bid(o)); break;
    case Decision::AdjutantCard: benchmark::DoNotOptimize(player.adjutantCard(o)); break;
    case Decision::Discards: benchmark::DoNotOptimize(player.discards(o)); break;
    case Decision::Card: benchmark::DoNotOptimize(player.card(o)); break;
    }
}

void BM_StrongDecision(benchmark::State& state) {
    const std::vector<Observation> asked = positions(20);
    StrongPlayer player;
    std::vector<double> ms, wallMs;
    size_t next = 0;
    double slowest[4] = {};  // by kind of decision
    for (auto _ : state) {
        const Observation& o = asked[next++ % asked.size()];
        const double start = threadMs();
        const auto wallStart = std::chrono::steady_clock::now();
        decide(player, o);
        ms.push_back(threadMs() - start);
        wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
        double& worst = slowest[static_cast<int>(o.decision)];
        worst = std::max(worst, ms.back());
    }
    // Two more passes over the same decisions (each decides the same every
    // time), and each one's fastest of the three: what other programs on a
    // shared machine cost a decision (a busy neighbour on the same core
    // slows a thread's own processor time too) comes and goes over seconds,
    // and seldom hits all three.
    std::vector<double> fastestMs = ms;
    for (int pass = 1; pass < 3; ++pass) {
        for (size_t k = 0; k < fastestMs.size(); ++k) {
            const double start = threadMs();
            decide(player, asked[k % asked.size()]);
            fastestMs[k] = std::min(fastestMs[k], threadMs() - start);
        }
    }
    if (!ms.empty()) {
        state.counters["median_ms"] = percentile(ms, 50);
        state.counters["p99_ms"] = percentile(ms, 99);
        state.counters["max_ms"] = percentile(ms, 100);
        state.counters["wall_median_ms"] = percentile(wallMs, 50);
        state.counters["wall_p99_ms"] = percentile(wallMs, 99);
        state.counters["fastest_of_3_median_ms"] = percentile(fastestMs, 50);
        state.counters["fastest_of_3_p99_ms"] = percentile(fastestMs, 99);
        state.counters["fastest_of_3_max_ms"] = percentile(fastestMs, 100);
    }
    state.counters["max_bid_ms"] = slowest[0];
    state.counters["max_adjutant_ms"] = slowest[1];
    state.counters["max_discards_ms"] = slowest[2];
    state.counters["max_card_ms"] = slowest[3];
    state.counters["positions"] = static_cast<double>(asked.size());
}
BENCHMARK(BM_StrongDecision)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace tarvello
