/*
 * Tests the sound layer in three parts. QtSoundPlayer's routing of sound codes to a wave output
 * and a music output is recorded through fakes into one log line. parseWave is checked against
 * RIFF files built byte by byte here. The real wave and music players must return promptly whether
 * or not the machine has audio.
 */
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "ui/music_player.h"
#include "ui/sound_qt.h"
#include "ui/sound_wave.h"

namespace tarvello {
namespace {

// Everything the player asked of its outputs, in order, as one line.
struct Log {
    std::string text;
    // Entries are joined with "; ", so an empty log is the empty string and each case compares one
    // whole line.
    void add(const std::string& entry) { text += (text.empty() ? "" : "; ") + entry; }
};

// Records only the file name, so "card.wav" in a log means a wave was played to its end.
class FakeWaves final : public WaveOutput {
public:
    explicit FakeWaves(Log& log) : log_(log) {}
    void playToEnd(const std::string& fileName) override { log_.add(fileName); }

private:
    Log& log_;
};

// Logs the play count with the file, so looping tunes (x10) can be told from those played once
// (x1).
class FakeMusic final : public MusicOutput {
public:
    explicit FakeMusic(Log& log) : log_(log) {}
    void play(const std::string& fileName, int playCount) override {
        log_.add("play " + fileName + " x" + std::to_string(playCount));
    }
    void stop() override { log_.add("stop"); }

private:
    Log& log_;
};

// The expected text is the whole log, in order, including the callback's "events" entries.
struct SoundCase {
    const char* name;
    int code;
    int count;
    int musicRule;  // intRule[rule::kMusic]: 0 music on, 1 off
    const char* expected;
};

// As the table shows, code 0 and code 3 are followed by "events" and codes 1 and 2 are not. The
// count repeats waves but never music. Codes 4 to 48, 54, 60, 64 and negatives log nothing, and a
// nonzero music rule drops tunes and stop but keeps waves.
const SoundCase kSoundCases[] = {
    {"a card lets window events run after it", 0, 1, 0, "card.wav; events"},
    {"each repetition of a card yields", 0, 2, 0, "card.wav; events; card.wav; events"},
    {"face cards of the Napoleon's side chime once each", 1, 3, 0, "nap.wav; nap.wav; nap.wav"},
    {"face cards of the allies", 2, 2, 0, "ren.wav; ren.wav"},
    {"the reveal lets window events run", 3, 1, 0, "hakkaku.wav; events"},
    {"a trick without face cards is silent", 1, 0, 0, ""},
    {"a negative count plays nothing", 2, -1, 0, ""},
    {"wave codes without a file", 4, 1, 0, ""},
    {"the last wave code", 48, 1, 0, ""},
    {"a negative code", -1, 1, 0, ""},
    {"stop", 49, 1, 0, "stop"},
    {"allied against a Napoleon with adjutant", 50, 1, 0, "play igasato.mid x10"},
    {"adjutant", 51, 1, 0, "play tasomati.mid x10"},
    {"Napoleon with adjutant", 52, 1, 0, "play kessen2.mid x10"},
    {"allied against a solo Napoleon", 53, 1, 0, "play igasato.mid x10"},
    {"solo Napoleon", 55, 1, 0, "play kessen4.mid x10"},
    {"win plays once", 61, 1, 0, "play gurumiro.mid x1"},
    {"loss plays once", 62, 1, 0, "play lose.mid x1"},
    {"all twenty face cards", 63, 1, 0, "play kanon16.mid x1"},
    {"the count of a music request is not a play count", 61, 5, 0, "play gurumiro.mid x1"},
    {"unused music code 54", 54, 1, 0, ""},
    {"unused music code 60", 60, 1, 0, ""},
    {"music code past the table", 64, 1, 0, ""},
    {"music off: no tune", 50, 1, 1, ""},
    {"music off: no result tune", 61, 1, 1, ""},
    {"music off: stop is not sent either", 49, 1, 1, ""},
    {"music off: waves still play", 0, 1, 1, "card.wav; events"},
    {"any nonzero music option means off", 52, 1, 2, ""},
};

TEST(SoundRouting, CodesReachTheRightOutputs) {
    for (const SoundCase& c : kSoundCases) {
        Log log;
        FakeWaves waves(log);
        FakeMusic music(log);
        GameState state;
        state.intRule[rule::kMusic] = int16_t(c.musicRule);
        // The callback stands for letting window events run; here it only logs "events".
        QtSoundPlayer player(waves, music, state, [&log] { log.add("events"); });
        player.Sound(c.code, c.count);
        EXPECT_EQ(log.text, c.expected) << c.name;
    }
}

// The option is read at each Sound call, not at construction: the first tune plays, the lose tune
// is dropped while music is off, and stop goes out once it is back on.
TEST(SoundRouting, ReadsTheMusicOptionAtEachRequest) {
    Log log;
    FakeWaves waves(log);
    FakeMusic music(log);
    GameState state;
    QtSoundPlayer player(waves, music, state, [] {});
    player.Sound(sound::kRoleNapoleonMusic, 1);
    state.intRule[rule::kMusic] = 1;
    player.Sound(sound::kLoseMusic, 1);
    state.intRule[rule::kMusic] = 0;
    player.Sound(sound::kMusicStop, 1);
    EXPECT_EQ(log.text, "play kessen2.mid x10; stop");
}

// The callback calls Sound once from inside the first repetition. Outer card, events, then the
// nested card with its events, then the outer second card and its events, give three cards in the
// log.
TEST(SoundRouting, AClickDuringTheCardSoundMayPlayAnotherCard) {
    Log log;
    FakeWaves waves(log);
    FakeMusic music(log);
    GameState state;
    int nested = 0;
    // The lambda captures by reference, so self can only be set once the player exists; it is
    // assigned before the first Sound call.
    QtSoundPlayer* self = nullptr;
    QtSoundPlayer player(waves, music, state, [&] {
        log.add("events");
        if (nested++ == 0) self->Sound(sound::kCard, 1);
    });
    self = &player;
    player.Sound(sound::kCard, 2);
    EXPECT_EQ(log.text, "card.wav; events; card.wav; events; card.wav; events");
}

// --- wave files -----------------------------------------------------------

QByteArray le(uint32_t v, int bytes) {
    QByteArray out;
    // Little-endian, low byte first: le(0x1234, 2) gives 0x34 then 0x12.
    for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xff));
    return out;
}

QByteArray chunk(const char* id, const QByteArray& body) {
    // The size field counts the body without its pad byte.
    QByteArray out = QByteArray(id, 4) + le(uint32_t(body.size()), 4) + body;
    // RIFF chunks start on even offsets, so an odd body such as "abc" gets one zero byte after it.
    if (body.size() % 2) out.append('\0');
    return out;
}

QByteArray fmtBody(int tag, int channels, int rate, int bits) {
    // A frame holds one sample for every channel: 2 channels of 8 bits make 2 bytes, so 22050 Hz
    // gives a byte rate of 44100.
    const int frame = channels * bits / 8;
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) + le(bits, 2);
}

// The RIFF size counts the "WAVE" tag and all chunks but not the first eight bytes, hence the 4
// added.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le(uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks; }

// A 16-bit mono tone of the given length.
QByteArray toneWave(int rate, int ms) {
    // 22050 Hz for 200 ms gives 4410 samples; an amplitude of 8000 stays well inside the 16-bit
    // range.
    QByteArray samples;
    for (int i = 0; i < rate * ms / 1000; ++i)
        samples += le(uint16_t(int16_t(8000 * std::sin(i * 0.05))), 2);
    return riff(chunk("fmt ", fmtBody(1, 1, rate, 16)) + chunk("data", samples));
}

TEST(WaveFile, ReadsPcmFormats) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int rate, channels;
        QAudioFormat::SampleFormat sampleFormat;
        qsizetype sampleBytes;
        int durationMs;
    };
    // One second of 16-bit mono at 44100 Hz is 88200 bytes.
    const QByteArray second16 = QByteArray(44100 * 2, '\1');
    // 8-bit stereo: 22050 bytes are 11025 frames, 500 ms at 22050 Hz. In the last case, "abcde"
    // keeps 4 bytes, 2 frames, and integer milliseconds round down to 0.
    const Case cases[] = {
        {"16-bit mono", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16)) + chunk("data", second16)), 44100, 1,
         QAudioFormat::Int16, 88200, 1000},
        {"8-bit stereo", riff(chunk("fmt ", fmtBody(1, 2, 22050, 8)) + chunk("data", QByteArray(22050, '\x80'))),
         22050, 2, QAudioFormat::UInt8, 22050, 500},
        {"other chunks skipped, odd ones padded",
         riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("fact", "1234") +
              chunk("data", QByteArray(2205 * 2, '\0'))),
         22050, 1, QAudioFormat::Int16, 4410, 100},
        {"half a frame at the end is dropped", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", "abcde")),
         8000, 1, QAudioFormat::Int16, 4, 0},
    };
    for (const Case& c : cases) {
        const auto wave = parseWave(c.bytes);
        ASSERT_TRUE(wave) << c.name;
        EXPECT_EQ(wave->format.sampleRate(), c.rate) << c.name;
        EXPECT_EQ(wave->format.channelCount(), c.channels) << c.name;
        EXPECT_EQ(wave->format.sampleFormat(), c.sampleFormat) << c.name;
        EXPECT_EQ(wave->samples.size(), c.sampleBytes) << c.name;
        EXPECT_EQ(wave->durationMs(), c.durationMs) << c.name;
    }
}

TEST(WaveFile, RefusesWhatCannotBePlayed) {
    // A 50 ms tone at 22050 Hz has 1102 samples, 2204 data bytes.
    const QByteArray good = toneWave(22050, 50);
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"cut inside the data", good.left(good.size() - 10)},
        {"cut inside a chunk header", good.left(40)},
        {"no data chunk", riff(fmt)},
        {"data before fmt", riff(chunk("data", "abcd") + fmt)},
        {"floating point samples", riff(chunk("fmt ", fmtBody(3, 1, 22050, 32)) + chunk("data", "abcd"))},
        {"24-bit samples", riff(chunk("fmt ", fmtBody(1, 1, 22050, 24)) + chunk("data", "abcdef"))},
        {"six channels", riff(chunk("fmt ", fmtBody(1, 6, 22050, 16)) + chunk("data", QByteArray(12, '\0')))},
        {"no sample rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + chunk("data", "abcd"))},
        {"short fmt chunk", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).left(10)) + chunk("data", "abcd"))},
        {"chunk longer than the file", riff(fmt) + "data" + le(0xfffffff0u, 4) + "ab"},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseWave(c.bytes)) << c.name;
}

// --- the real players -------------------------------------------------------

// Runs the test inside a fresh folder, the data folder of the game.
class SoundFolder : public ::testing::Test {
protected:
    // Relative file names given to the players resolve against the current folder, so each test
    // writes into its own temporary one.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // Restores the folder so later tests see the one they started in.
    void TearDown() override { QDir::setCurrent(previous_); }
    // ASSERT_TRUE in a void helper returns from the helper only; the test itself goes on.
    void write(const char* name, const QByteArray& bytes) {
        QFile f(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    QString previous_;
};

// One note, middle C, a quarter long.
QByteArray smallMidi() {
    const char bytes[] = "MThd\0\0\0\6\0\0\0\1\1\xe0"
                         "MTrk\0\0\0\x0d\0\x90\x3c\x64\x83\x60\x80\x3c\x40\0\xff\x2f\0";
    // The length is given explicitly so embedded zero bytes are kept, and one byte less drops the
    // literal's terminating zero.
    return QByteArray(bytes, sizeof(bytes) - 1);
}

// Whether or not this machine has a sound card, nothing may hang: a wave
// takes at most its length plus a second's grace, and everything else
// returns at once.
constexpr qint64 kPromptMs = 3000;

// broken.wav stops after 30 bytes, inside the fmt chunk, and missing.wav does not exist; each must
// return within the limit.
TEST_F(SoundFolder, WavePlayerReturnsPromptly) {
    write("card.wav", toneWave(22050, 200));
    write("broken.wav", toneWave(22050, 200).left(30));
    QtWavePlayer waves;
    for (const char* name : {"card.wav", "missing.wav", "broken.wav"}) {
        QElapsedTimer clock;
        clock.start();
        waves.playToEnd(name);
        EXPECT_LT(clock.elapsed(), kPromptMs) << name;
    }
}

TEST_F(SoundFolder, MusicPlayerStartsAndStopsWithoutBlocking) {
    write("igasato.mid", smallMidi());
    write("lose.mid", "MThd but not really a tune");
    MusicPlayer music;
    QElapsedTimer clock;
    clock.start();
    music.play("igasato.mid", 10);
    // Whether a tune starts depends on a MIDI output being present, so isPlaying is checked only
    // when one is.
    if (music.isAvailable()) {
        EXPECT_TRUE(music.isPlaying());
    }
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    music.play("missing.mid", 1);
    EXPECT_FALSE(music.isPlaying());
    music.play("lose.mid", 1);
    EXPECT_FALSE(music.isPlaying());
    music.play("igasato.mid", 1);
    // A play count of 0 right after a play must leave nothing playing.
    music.play("igasato.mid", 0);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_LT(clock.elapsed(), kPromptMs);
}

TEST_F(SoundFolder, TheGamesPlayerRunsEveryCodeWithoutBlocking) {
    write("card.wav", toneWave(22050, 100));
    write("kessen4.mid", smallMidi());
    MusicPlayer music;
    GameState state;
    // The game's own constructor, without fakes, drives the real players; ren.wav is not written,
    // so kAlliedSide finds no file.
    QtSoundPlayer player(music, state);
    QElapsedTimer clock;
    clock.start();
    player.Sound(sound::kCard, 1);
    player.Sound(sound::kRoleSoloNapoleonMusic, 1);
    player.Sound(sound::kAlliedSide, 3);  // no such file here
    player.Sound(sound::kWinMusic, 1);
    player.Sound(sound::kMusicStop, 1);
    EXPECT_FALSE(music.isPlaying());
    // Five requests, one a 100 ms wave, so the limit is doubled.
    EXPECT_LT(clock.elapsed(), 2 * kPromptMs);
}

}  // namespace
}  // namespace tarvello
