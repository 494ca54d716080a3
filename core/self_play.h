#pragma once
// Plays a game through the window's own events on a virtual clock: the game
// timer every timer1Period ms, the indicator timer every 100 ms, exactly as
// the window's two timers would fire them. Used by the simulator, the
// benchmark and the tests.
#include "core/game_host.h"
#include "core/game_state.h"

namespace tarvello {

// A host that plays nothing and notes when the game has ended.
class QuietHost : public GameHost {
public:
    void Sound(int, int) override {}
    void gameFinished() override { finished = true; }
    bool finished = false;
};

// Runs both timers until host.finished is set or the game waits for a human
// (Timer1 stopped). Returns how many game-timer ticks ran; stops after
// maxTicks (a game that would never end).
template <class Host>
int runTimers(GameState& s, Host& host, int maxTicks = 20000);

// The whole of one game with the settings already in s: the opening, then
// the timers until the end. False if it did not finish.
template <class Host>
bool playWholeGame(GameState& s, Host& host, int maxTicks = 20000);

}  // namespace tarvello

#include "core/game_engine.h"

namespace tarvello {

template <class Host>
int runTimers(GameState& s, Host& host, int maxTicks) {
    constexpr long kIndicatorPeriod = 100;
    long now = 0;
    long nextIndicator = kIndicatorPeriod;
    long nextGame = s.timer1Period > 0 ? s.timer1Period : 1;
    int ticks = 0;
    while (!host.finished && ticks < maxTicks && s.timer1Enabled) {
        // The indicator ticks due before the next game tick, then the game tick.
        if (nextIndicator <= nextGame) {
            const long due = (nextGame - nextIndicator) / kIndicatorPeriod + 1;
            onTimer2Repeated(s, host, static_cast<int>(due));
            nextIndicator += due * kIndicatorPeriod;
        }
        now = nextGame;
        onTimer1(s, host);
        ++ticks;
        nextGame = now + (s.timer1Period > 0 ? s.timer1Period : 1);
    }
    return ticks;
}

template <class Host>
bool playWholeGame(GameState& s, Host& host, int maxTicks) {
    host.finished = false;
    GameOpenWithSettings(s, host);
    runTimers(s, host, maxTicks);
    return host.finished;
}

}  // namespace tarvello
