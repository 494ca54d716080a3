// One complete all-computer game, deal to result, through the game window's
// own events (both timers on a virtual clock), as the simulator plays it.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "settings/config_file.h"

namespace tarvello {
namespace {

void BM_WholeGame(benchmark::State& state) {
    GameState s;
    s.strTimeText = "21:07:45";
    MenuReset(s);
    applyDefaultRules(s, 0);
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
