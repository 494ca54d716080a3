#include "ui/music_player.h"

#include <QFileInfo>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <mutex>
#include <optional>

#include "core/text_file.h"
#include "ui/sound_files.h"

namespace tarvello {

namespace {

// General MIDI soundfonts as Debian installs them, the preferred first.
const char* const kSoundfonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// Sound servers first, then the bare device. JACK is left out on purpose:
// asking for it may start a JACK server, which a card game has no business
// doing.
const char* const kDrivers[] = {"pulseaudio", "alsa"};

// Without an audio output FluidSynth would report each failed attempt on
// the terminal; the game treats silence as a normal state.
void quietLog(int, const char*, void*) {}

void silenceFluidLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quietLog, nullptr);
}

// ALSA itself prints a screenful when there is no sound card, through a
// handler of its own. The library is already loaded as FluidSynth's
// dependency; the handler is reached by name so the game need not link it.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void setAlsaErrorHandler(AlsaErrorHandler handler) {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Setter = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<Setter>(dlsym(alsa, "snd_lib_error_set_handler"))) set(handler);
    dlclose(alsa);
}

// A Standard MIDI File as far as can be told without playing it: the header
// chunk, then a track chunk that fits in the file. FluidSynth itself only
// looks at the first four bytes before it accepts a file.
bool looksLikeMidi(const QByteArray& b) {
    auto be32 = [&b](qsizetype at) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
        return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    return b.size() >= 22 && b.startsWith("MThd") && be32(4) == 6 && b.mid(14, 4) == "MTrk" &&
           be32(18) <= uint32_t(b.size() - 22);
}

}  // namespace

// The output thread renders the synth continuously under `mutex`; the game
// swaps MIDI players under the same lock. A player must never be deleted
// while the synth renders, and reopening the output for every tune would
// make each stop wait for the sound server to drain.
struct MusicPlayer::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    std::mutex mutex;

    ~Fluid() {
        if (driver) delete_fluid_audio_driver(driver);
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    void dropPlayer() {
        if (!player) return;
        delete_fluid_player(player);
        player = nullptr;
        fluid_synth_system_reset(synth);
    }
};

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() { delete fluid_; }

bool MusicPlayer::openSynth() {
    if (fluid_) return true;
    if (!available_) return false;
    available_ = false;
    const char* soundfont = nullptr;
    for (const char* path : kSoundfonts) {
        if (QFileInfo(QString::fromLatin1(path)).isReadable()) {
            soundfont = path;
            break;
        }
    }
    if (!soundfont) return false;

    silenceFluidLog();
    auto* f = new Fluid;
    f->settings = new_fluid_settings();
    if (f->settings) {
        fluid_settings_setnum(f->settings, "synth.gain", 0.5);
        // Music needs no quick response; larger periods keep the output
        // thread from waking a thousand times a second.
        fluid_settings_setint(f->settings, "audio.period-size", 1024);
        fluid_settings_setint(f->settings, "audio.periods", 4);
        f->synth = new_fluid_synth(f->settings);
    }
    fluid_audio_func_t render = [](void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
        auto* self = static_cast<Fluid*>(data);
        for (int i = 0; i < nfx; ++i) std::memset(fx[i], 0, sizeof(float) * size_t(len));
        for (int i = 0; i < nout; ++i) std::memset(out[i], 0, sizeof(float) * size_t(len));
        std::lock_guard lock(self->mutex);
        return fluid_synth_process(self->synth, len, nfx, fx, nout, out);
    };
    if (f->synth) {
        setAlsaErrorHandler(quietAlsa);
        for (const char* name : kDrivers) {
            if (fluid_settings_setstr(f->settings, "audio.driver", name) != FLUID_OK) continue;
            f->driver = new_fluid_audio_driver2(f->settings, render, f);
            if (f->driver) break;
        }
        setAlsaErrorHandler(nullptr);
    }
    if (!f->driver || fluid_synth_sfload(f->synth, soundfont, 1) == FLUID_FAILED) {
        delete f;
        return false;
    }
    fluid_ = f;
    available_ = true;
    return true;
}

void MusicPlayer::play(const std::string& fileName, int playCount) {
    if (!openSynth()) return;
    std::optional<QByteArray> tune;
    if (!fileName.empty() && playCount >= 1) tune = readFileBytes(soundPath(QString::fromStdString(fileName)), nullptr, kMaxSoundFileBytes);
    std::lock_guard lock(fluid_->mutex);
    fluid_->dropPlayer();
    if (!tune || !looksLikeMidi(*tune)) return;

    fluid_->player = new_fluid_player(fluid_->synth);
    if (!fluid_->player) return;
    fluid_player_add_mem(fluid_->player, tune->constData(), size_t(tune->size()));
    fluid_player_set_loop(fluid_->player, playCount);
    fluid_player_play(fluid_->player);
}

void MusicPlayer::stop() {
    if (!fluid_) return;
    std::lock_guard lock(fluid_->mutex);
    fluid_->dropPlayer();
}

bool MusicPlayer::isPlaying() const {
    if (!fluid_) return false;
    std::lock_guard lock(fluid_->mutex);
    return fluid_->player && fluid_player_get_status(fluid_->player) == FLUID_PLAYER_PLAYING;
}

}  // namespace tarvello
