/*
 * Runs the tarvello-assets generator as a separate process and checks its output strictly, and
 * unit-tests the tune notation and MIDI writer behind it. Wave files are checked field by field
 * against a 44-byte PCM header. MIDI files go through readMidi, which throws on any structural
 * fault and otherwise returns a MidiSummary of format, tracks, length, notes and channels. The
 * generator is run twice into separate folders and the contents compared byte for byte, so its
 * output must not vary between runs.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assets/midi_file.h"
#include "tools/assets/score.h"

namespace tarvello {
namespace {

using namespace tarvello::assets;

// --- the generator as the build runs it --------------------------------------

QString assetsTool() {
    // TARVELLO_TOOLS names the folder holding the tool. Without it, the parent of the running test
    // binary's folder is used, found through /proc/self/exe.
    QString dir = qEnvironmentVariable("TARVELLO_TOOLS");
    if (dir.isEmpty()) dir = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("..");
    return QDir(dir).filePath("tarvello-assets");
}

std::map<std::string, QByteArray> generate(const QString& into) {
    QProcess tool;
    tool.start(assetsTool(), {into});
    // The tool gets sixty seconds. A timeout, a crash or a non-zero exit throws with the tool's
    // standard error in the message.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw std::runtime_error("tarvello-assets failed: " + tool.readAllStandardError().toStdString());
    std::map<std::string, QByteArray> files;
    // Every regular file in the folder is read in whole under its name, so an unexpected extra
    // file changes both the count and the comparison.
    for (const QFileInfo& f : QDir(into).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        file.open(QIODevice::ReadOnly);
        files[f.fileName().toStdString()] = file.readAll();
    }
    return files;
}

// Reads a little-endian unsigned number by shifting in from the last byte, so bytes 10 00 00 00
// give 16.
uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// Big-endian counterpart used for MIDI fields, so bytes 00 06 give 6.
uint32_t be(const QByteArray& b, qsizetype at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// What a careful player would see in a wave file.
void checkWave(const std::string& name, const QByteArray& b) {
    SCOPED_TRACE(name);
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    // The RIFF size counts everything after its own first eight bytes.
    EXPECT_EQ(le(b, 4, 4), uint32_t(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);
    EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(b, 22, 2), 1u) << "mono";
    const uint32_t rate = le(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    // For 16-bit mono the byte rate is twice the sample rate and each block is 2 bytes. At 22050
    // Hz that is 44100 bytes per second.
    EXPECT_EQ(le(b, 28, 4), rate * 2);
    EXPECT_EQ(le(b, 32, 2), 2u);
    EXPECT_EQ(le(b, 34, 2), 16u);
    EXPECT_EQ(b.mid(36, 4), "data");
    const uint32_t bytes = le(b, 40, 4);
    // The data chunk must fill the rest of the file exactly. Then 22050 data bytes at 22050 Hz
    // come to 0.5 seconds.
    ASSERT_EQ(bytes, uint32_t(b.size() - 44));
    const double seconds = bytes / 2.0 / rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.0);
    int peak = 0;
    // Samples are read as signed 16-bit. The loudest must exceed a quarter of full scale and stay
    // below 32767.
    for (qsizetype i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(le(b, i, 2)))));
    EXPECT_GT(peak, 32767 / 4) << "audible";
    EXPECT_LT(peak, 32767) << "not clipped";
    // Starts and ends near silence, so no click at either end.
    EXPECT_LT(std::abs(int(int16_t(le(b, 44, 2)))), 2000);
    EXPECT_LT(std::abs(int(int16_t(le(b, b.size() - 2, 2)))), 200);
}

// format stays -1 until a header is read. Comparing programmedChannels with noteChannels shows
// whether each channel that plays notes was given a program.
struct MidiSummary {
    int format = -1;
    int tracks = 0;
    double seconds = 0;
    int notes = 0;
    std::set<int> programmedChannels;
    std::set<int> noteChannels;
    bool hasTempo = false;
};

// Decodes a MIDI variable-length number, advancing at past it: seven bits per byte, with the high
// bit meaning more follows. Bytes 81 00 give 128. A fifth byte throws.
int varLen(const QByteArray& b, qsizetype& at) {
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = uint8_t(b[at++]);
        v = (v << 7) | (c & 0x7f);
        if (!(c & 0x80)) return v;
    }
    throw std::runtime_error("variable-length number too long");
}

// Reads a Standard MIDI File the strict way: every chunk in bounds, every
// track closed by its end marker at the song's end, every note released.
MidiSummary readMidi(const QByteArray& b) {
    MidiSummary s;
    // The header length must be 6. Format, track count and ticks per quarter follow at offsets 8,
    // 10 and 12, and the first track chunk starts at 14.
    if (b.left(4) != "MThd" || be(b, 4, 4) != 6) throw std::runtime_error("no MThd header");
    s.format = int(be(b, 8, 2));
    const int declaredTracks = int(be(b, 10, 2));
    const int division = int(be(b, 12, 2));
    std::map<int, int> tempo;  // tick -> microseconds per quarter
    int endTick = -1;
    qsizetype at = 14;
    while (at < b.size()) {
        if (b.mid(at, 4) != "MTrk") throw std::runtime_error("chunk is not MTrk");
        // The chunk's declared length bounds every event read from it, and a length reaching past
        // the file throws.
        const qsizetype end = at + 8 + be(b, at + 4, 4);
        if (end > b.size()) throw std::runtime_error("track runs past the file");
        at += 8;
        int tick = 0;
        int status = 0;
        bool closed = false;
        std::map<std::pair<int, int>, int> sounding;
        while (at < end) {
            if (closed) throw std::runtime_error("events after the end of track");
            tick += varLen(b, at);
            if (uint8_t(b[at]) == 0xff) {
                const int type = uint8_t(b[at + 1]);
                at += 2;
                const int length = varLen(b, at);
                // A tempo event carries three bytes of microseconds per quarter. The end-of-track
                // event closes the track, and every track must close on the same tick.
                if (type == 0x51) tempo[tick] = int(be(b, at, 3)), s.hasTempo = true;
                if (type == 0x2f) {
                    closed = true;
                    if (endTick >= 0 && tick != endTick) throw std::runtime_error("tracks end at different ticks");
                    endTick = tick;
                }
                at += length;
                continue;
            }
            // status is kept across events, so a data byte without its high bit reuses the
            // previous status (running status).
            if (uint8_t(b[at]) & 0x80) status = uint8_t(b[at++]);
            const int kind = status & 0xf0;
            const int channel = status & 0x0f;
            const int key = uint8_t(b[at]);
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            const int value = kind == 0xc0 || kind == 0xd0 ? 0 : uint8_t(b[at + 1]);
            at += kind == 0xc0 || kind == 0xd0 ? 1 : 2;
            if (kind == 0xc0) s.programmedChannels.insert(channel);
            // A note-on with velocity 0 counts as a release, like a note-off. Striking a key
            // already sounding on the same channel throws.
            if (kind == 0x90 && value > 0) {
                if (!sounding.emplace(std::pair{channel, key}, tick).second)
                    throw std::runtime_error("key struck while still sounding");
                ++s.notes;
                s.noteChannels.insert(channel);
            } else if (kind == 0x80 || kind == 0x90) {
                if (!sounding.erase({channel, key})) throw std::runtime_error("release without a note");
            }
        }
        if (!closed) throw std::runtime_error("track without an end marker");
        if (!sounding.empty()) throw std::runtime_error("note never released");
        ++s.tracks;
    }
    if (s.tracks != declaredTracks) throw std::runtime_error("track count differs from the header");
    // Ticks before the first tempo event use 500000 microseconds per quarter. Each span is
    // converted with the tempo in force at its start: 960 ticks at 480 per quarter and 500000
    // microseconds is 1 second.
    int last = 0, microseconds = 500000;
    for (auto [tick, us] : tempo) {
        s.seconds += double(tick - last) * microseconds / division / 1e6;
        last = tick;
        microseconds = us;
    }
    // The last span runs up to the tick shared by the end markers.
    s.seconds += double(endTick - last) * microseconds / division / 1e6;
    return s;
}

// Eleven files are expected, four waves and seven tunes. Each tune must be format 1, carry a
// tempo, last 30 to 90 seconds and hold over 100 notes.
TEST(AssetGenerator, WritesElevenPlayableFilesTheSameEachTime) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const auto files = generate(first.path());
    const std::vector<std::string> waves{"card.wav", "nap.wav", "ren.wav", "hakkaku.wav"};
    const std::vector<std::string> tunes{"igasato.mid", "tasomati.mid", "kessen2.mid", "kessen4.mid",
                                         "gurumiro.mid", "lose.mid", "kanon16.mid"};
    EXPECT_EQ(files.size(), waves.size() + tunes.size());
    for (const std::string& name : waves) {
        ASSERT_TRUE(files.count(name)) << name;
        checkWave(name, files.at(name));
    }
    for (const std::string& name : tunes) {
        ASSERT_TRUE(files.count(name)) << name;
        SCOPED_TRACE(name);
        MidiSummary s;
        ASSERT_NO_THROW(s = readMidi(files.at(name)));
        EXPECT_EQ(s.format, 1);
        EXPECT_TRUE(s.hasTempo);
        EXPECT_GE(s.seconds, 30.0);
        EXPECT_LE(s.seconds, 90.0);
        EXPECT_GT(s.notes, 100);
        std::set<int> melodic = s.noteChannels;
        // Notes on the drum channel need no program change, so that channel is left out of the
        // check.
        melodic.erase(kDrumChannel);
        for (int channel : melodic) EXPECT_TRUE(s.programmedChannels.count(channel)) << "channel " << channel;
    }
    // A second run into a fresh folder must produce byte-identical files.
    EXPECT_EQ(generate(second.path()), files);
}

TEST(AssetGenerator, RefusesAFolderItCannotWriteTo) {
    QTemporaryDir dir;
    // A plain file named "file" makes the folder "file/assets" impossible to create. The tool must
    // then exit non-zero and say why on standard error.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess tool;
    tool.start(assetsTool(), {dir.filePath("file/assets")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_FALSE(tool.readAllStandardError().isEmpty());
}

// --- the notation the tunes are written in -----------------------------------

TEST(TuneNotation, ReadsNotesLengthsAndMarks) {
    Part p;
    // Each note is a pitch, an octave and a length letter (q, e, s, h, w). A dot adds half the
    // length, 3 makes a triplet, + joins a chord, ~ ties into the next note and ' shortens it. r
    // is a rest and | closes a bar. C4 is key 60.
    const int end = melody(p, 0, "C4q D#5e. Bb3s rh | C4+E4+G4h G4h~ | G4q rq A4e3 A4e3 A4e3 C5q' |", 80, kWhole);
    EXPECT_EQ(end, 3 * kWhole);
    struct Expected {
        int tick, length, key;
    };
    // Notes sound for 90% of their written length, or 45% with the ' mark. A tie adds the first
    // note's whole written length to the second note's sounding length, so the G4 half tied to a
    // quarter lasts kHalf plus 90% of kQuarter.
    const Expected expected[] = {
        {0, int(kQuarter * 0.9), 60},
        {kQuarter, int(kEighth * 1.5 * 0.9), 75},
        {kQuarter + kEighth * 3 / 2, int(kSixteenth * 0.9), 58},
        {kWhole, int(kHalf * 0.9), 60},
        {kWhole, int(kHalf * 0.9), 64},
        {kWhole, int(kHalf * 0.9), 67},
        {kWhole + kHalf, kHalf + int(kQuarter * 0.9), 67},  // tied across the bar line
        {2 * kWhole + kHalf, int(kEighth * 2 / 3 * 0.9), 69},
        {2 * kWhole + kHalf + kEighth * 2 / 3, int(kEighth * 2 / 3 * 0.9), 69},
        {2 * kWhole + kHalf + kEighth * 4 / 3, int(kEighth * 2 / 3 * 0.9), 69},
        {2 * kWhole + kHalf + kQuarter, int(kQuarter * 0.45), 72},
    };
    ASSERT_EQ(p.notes.size(), std::size(expected));
    for (size_t i = 0; i < p.notes.size(); ++i) {
        EXPECT_EQ(p.notes[i].tick, expected[i].tick) << i;
        EXPECT_EQ(p.notes[i].length, expected[i].length) << i;
        EXPECT_EQ(p.notes[i].key, expected[i].key) << i;
    }
}

TEST(TuneNotation, RejectsWrongWriting) {
    const char* const wrong[] = {
        "C4q D4q E4q | F4w |",   // a bar one beat short
        "C4q D4q E4q F4q G4q |",  // one beat over
        "C4w | D4h",             // the last bar unfinished
        "H4q",                   // no such note
        "C4x",                   // no such length
        "C4q!",                  // no such mark
        "C q",                   // no octave
    };
    for (const char* text : wrong) {
        Part p;
        EXPECT_THROW(melody(p, 0, text, 80, kWhole), std::invalid_argument) << text;
    }
    EXPECT_THROW(chord("Cmaj9"), std::invalid_argument);
}

TEST(TuneNotation, ChordsAndVoicings) {
    // Each voicing starts at the first chord tone at or above the given key and takes the next
    // tones upward. F#m from 60 skips C4 and starts on C#4, key 61. bassKey likewise gives Eb as
    // 39 from 34.
    EXPECT_EQ(voicing(chord("Bb"), 53, 3), (std::vector<int>{53, 58, 62}));      // F3 Bb3 D4
    EXPECT_EQ(voicing(chord("F#m"), 60, 4), (std::vector<int>{61, 66, 69, 73}));  // C#4 F#4 A4 C#5
    EXPECT_EQ(voicing(chord("Bdim7"), 59, 4), (std::vector<int>{59, 62, 65, 68}));
    EXPECT_EQ(voicing(chord("G7"), 60, 4), (std::vector<int>{62, 65, 67, 71}));
    EXPECT_EQ(bassKey(chord("Eb"), 34), 39);
    // The progression starts at kWhole, and ":2" gives a chord half a bar. The third span, C7,
    // therefore starts half a bar into the second bar and lasts kHalf.
    const auto spans = progression(kWhole, "Bb | F:2 C7:2 |", kWhole);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[2].tick, kWhole + kWhole + kHalf);
    EXPECT_EQ(spans[2].length, kHalf);
}

// --- the file writer ---------------------------------------------------------

TEST(MidiWriter, DeltaTimesUseTheVariableLengthForm) {
    // Each case pairs a delta time with its encoded bytes. 0x80 already needs two bytes, 81 00,
    // and 0x0fffffff, the largest four-byte value, is ff ff ff 7f.
    const struct {
        uint32_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, {0x00}},          {0x40, {0x40}},       {0x7f, {0x7f}},
        {0x80, {0x81, 0x00}}, {0x2000, {0xc0, 0x00}}, {0x3fff, {0xff, 0x7f}},
        {0x4000, {0x81, 0x80, 0x00}}, {0x0fffffff, {0xff, 0xff, 0xff, 0x7f}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out;
        assets::detail::putVarLen(out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

TEST(MidiWriter, AKeyStruckAgainCutsTheOldNoteAndNothingOutlastsTheEnd) {
    Song song;
    song.tempi = {{0, 120}};
    Part p;
    // The first C4 lasts a whole bar but is struck again a quarter in, and the E4 would run past
    // the song's end at kWhole.
    p.notes = {{0, kWhole, 60, 90}, {kQuarter, kQuarter, 60, 90}, {kHalf, kWhole, 64, 90}};
    song.parts = {p};
    song.lengthTicks = kWhole;
    const std::vector<uint8_t> bytes = midiFile(song);
    MidiSummary s;
    // readMidi throws on a key struck while sounding and on a note never released, so parsing
    // without a throw shows the writer cut both notes.
    ASSERT_NO_THROW(s = readMidi(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
    EXPECT_EQ(s.tracks, 2);
    EXPECT_EQ(s.notes, 3);
    // One whole bar at 120 beats per minute comes to 2.0 seconds.
    EXPECT_DOUBLE_EQ(s.seconds, 2.0);
}

}  // namespace
}  // namespace tarvello
