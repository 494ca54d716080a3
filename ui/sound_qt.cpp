#include "ui/sound_qt.h"

#include <QCoreApplication>

#include "ui/sound_wave.h"

namespace tarvello {

namespace {

// Music is on while the first rule option is 0.
bool musicOn(const GameState& s) { return s.intRule[rule::kMusic] == 0; }

// The role tunes play ten rounds, enough for any game; the result tunes once.
constexpr int kRoleTuneRounds = 10;
constexpr int kResultTuneRounds = 1;

}  // namespace

const char* waveFileName(int code) {
    switch (code) {
    case sound::kCard: return "card.wav";
    case sound::kNapoleonSide: return "nap.wav";
    case sound::kAlliedSide: return "ren.wav";
    case sound::kReveal: return "hakkaku.wav";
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
    if (code >= sound::kFirstMusic) {
        music(code);
        return;
    }
    const char* file = waveFileName(code);
    if (!file) return;
    // A card or a reveal is the moment the player may want to click on; the
    // face-card chimes of a collected trick follow one another without a gap.
    const bool yieldAfter = code == sound::kCard || code == sound::kReveal;
    for (int i = 0; i < count; ++i) {
        waves_.playToEnd(file);
        if (yieldAfter && letEventsRun_) letEventsRun_();
    }
}

void QtSoundPlayer::music(int code) {
    if (!musicOn(state_)) return;
    switch (code) {
    case sound::kMusicStop: music_.stop(); break;
    case sound::kRoleAlliedMusic:
    case sound::kRoleAlliedVsSoloMusic: music_.play("igasato.mid", kRoleTuneRounds); break;
    case sound::kRoleAdjutantMusic: music_.play("tasomati.mid", kRoleTuneRounds); break;
    case sound::kRoleNapoleonMusic: music_.play("kessen2.mid", kRoleTuneRounds); break;
    case sound::kRoleSoloNapoleonMusic: music_.play("kessen4.mid", kRoleTuneRounds); break;
    case sound::kWinMusic: music_.play("gurumiro.mid", kResultTuneRounds); break;
    case sound::kLoseMusic: music_.play("lose.mid", kResultTuneRounds); break;
    case sound::kCompleteWinMusic: music_.play("kanon16.mid", kResultTuneRounds); break;
    default: break;
    }
}

}  // namespace tarvello
