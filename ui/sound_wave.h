#pragma once
// Wave files played to their end through Qt Multimedia.
#include <QAudioFormat>
#include <QByteArray>
#include <optional>

#include "ui/sound_qt.h"

namespace tarvello {

// The sound of a PCM wave file: its format and its sample bytes.
struct WaveData {
    QAudioFormat format;
    QByteArray samples;
    int durationMs() const;
};

// Reads an uncompressed PCM wave (8 or 16 bit, mono or stereo). Nullopt for
// anything else, or for a file cut short, so a damaged file is simply silent.
std::optional<WaveData> parseWave(const QByteArray& bytes);

// Plays through the default audio output. Without one, or when the file is
// missing or not a PCM wave, it returns at once. While the wave plays, timers
// and other events run in a local loop, but clicks and keys wait until the
// caller lets window events run; a hung device cannot hold the game longer
// than the wave plus a short grace.
class QtWavePlayer final : public WaveOutput {
public:
    void playToEnd(const std::string& fileName) override;
};

}  // namespace tarvello
