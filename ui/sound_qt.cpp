#include "ui/sound_qt.h"

#include <QCoreApplication>

#include "ui/sound_wave.h"

namespace tarvello {

namespace {

// Music is on while the first rule option is 0.
bool musicOn(const GameState& s) { return s.intRule[0] == 0; }

// The role tunes play ten rounds, enough for any game; the result tunes once.
constexpr int kRoleTuneRounds = 10;
constexpr int kResultTuneRounds = 1;

}  // namespace

const char* waveFileName(int code) {
    switch (code) {
    case 0: return "card.wav";
    case 1: return "nap.wav";
    case 2: return "ren.wav";
    case 3: return "hakkaku.wav";
    default: return nullptr;
    }
}

QtSoundPlayer::QtSoundPlayer(MusicOutput& music, const GameState& state)
    : ownWaves_(std::make_unique<QtWavePlayer>()),
      waves_(*ownWaves_),
      music_(music),
      state_(state),
      letEventsRun_([] { QCoreApplication::processEvents(); }) {}

QtSoundPlayer::QtSoundPlayer(WaveOutput& waves, MusicOutput& music, const GameState& state,
                             std::function<void()> letEventsRun)
    : waves_(waves), music_(music), state_(state), letEventsRun_(std::move(letEventsRun)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Sound(int code, int count) {
    if (code >= 49) {
        music(code);
        return;
    }
    const char* file = waveFileName(code);
    if (!file) return;
    // A card or a reveal is the moment the player may want to click on; the
    // face-card chimes of a collected trick follow one another without a gap.
    const bool yieldAfter = code == 0 || code == 3;
    for (int i = 0; i < count; ++i) {
        waves_.playToEnd(file);
        if (yieldAfter && letEventsRun_) letEventsRun_();
    }
}

void QtSoundPlayer::music(int code) {
    if (!musicOn(state_)) return;
    switch (code) {
    case 49: music_.stop(); break;
    case 50:
    case 53: music_.play("igasato.mid", kRoleTuneRounds); break;
    case 51: music_.play("tasomati.mid", kRoleTuneRounds); break;
    case 52: music_.play("kessen2.mid", kRoleTuneRounds); break;
    case 55: music_.play("kessen4.mid", kRoleTuneRounds); break;
    case 61: music_.play("gurumiro.mid", kResultTuneRounds); break;
    case 62: music_.play("lose.mid", kResultTuneRounds); break;
    case 63: music_.play("kanon16.mid", kResultTuneRounds); break;
    default: break;
    }
}

}  // namespace tarvello
