// One complete all-computer game, deal to result, through the game window's
// own events (both timers on a virtual clock), as the simulator plays it.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "core/reset.h"
#include "core/self_play.h"

namespace tarvello {
namespace {

void defaultRules(GameState& s) {
    static constexpr int16_t kDefaults[15] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 0, 500, 0, 0};
    for (int i = 0; i < 15; ++i) s.intRule[i] = kDefaults[i];
    s.intInterval = 500;
}

void BM_WholeGame(benchmark::State& state) {
    GameState s;
    s.strTimeText = "21:07:45";
    MenuReset(s);
    defaultRules(s);
    QuietHost host;
    long finished = 0;
    for (auto _ : state) {
        NextGameReset(s);
        finished += playWholeGame(s, host);
        ++s.intGameCount;
    }
    if (finished != state.iterations()) state.SkipWithError("a game did not finish");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeGame);

}  // namespace
}  // namespace tarvello
