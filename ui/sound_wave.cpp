#include "ui/sound_wave.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <cstdint>

#include "core/text_file.h"
#include "ui/sound_files.h"

namespace tarvello {

namespace {

uint32_t le32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

uint16_t le16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return uint16_t(p[0] | (p[1] << 8));
}

// Time from handing the last sample to the sound server until it is heard.
// Servers report the end of a stream late, often only after their whole
// buffer has run, so a wave whose samples are all handed over is taken as
// heard this long after its own length.
constexpr qint64 kOutputLatencyMs = 80;
// How long past its own length a wave may take before the wait gives up:
// room for a slow device to start, never a stuck game.
constexpr qint64 kGraceMs = 1000;

}  // namespace

int WaveData::durationMs() const {
    const qint64 bytesPerSecond = qint64(format.sampleRate()) * format.bytesPerFrame();
    return bytesPerSecond > 0 ? int(samples.size() * 1000 / bytesPerSecond) : 0;
}

std::optional<WaveData> parseWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            const int tag = le16(bytes, body);
            const int channels = le16(bytes, body + 2);
            const int rate = int(le32(bytes, body + 4));
            const int blockAlign = le16(bytes, body + 12);
            const int bits = le16(bytes, body + 14);
            if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return std::nullopt;
            if (rate < 4000 || rate > 192000 || blockAlign != channels * bits / 8) return std::nullopt;
            QAudioFormat f;
            f.setSampleRate(rate);
            f.setChannelCount(channels);
            f.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            format = f;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            const qsizetype frame = format->bytesPerFrame();
            return WaveData{*format, bytes.mid(body, size - size % frame)};
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void QtWavePlayer::playToEnd(const std::string& fileName) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    const auto bytes = readFileBytes(soundPath(QString::fromStdString(fileName)), nullptr, kMaxSoundFileBytes);
    if (!bytes) return;
    auto wave = parseWave(*bytes);
    if (!wave || wave->samples.isEmpty() || !device.isFormatSupported(wave->format)) return;

    QBuffer source(&wave->samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, wave->format);
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer check;
    bool drained = false;
    const qint64 duration = wave->durationMs();

    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState) drained = true;
        if (state == QAudio::StoppedState && sink.error() != QAudio::NoError) loop.quit();
    });
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = clock.elapsed();
        const bool heard = (drained || source.atEnd()) && elapsed >= duration + kOutputLatencyMs;
        if (heard || elapsed > duration + kGraceMs) loop.quit();
    });

    clock.start();
    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) return;
    check.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
}

}  // namespace tarvello
