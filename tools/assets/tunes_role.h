/*
 * Builds the four looping role songs out of the notation helpers in score.h. Each song function
 * makes its parts with makePart, places melody strings at bar offsets from bars(), chains a chord
 * progression one section at a time with endOf(), and hands those spans to pattern() with one of
 * the chord-tone helpers to choose the keys. Percussion comes from drumLine. song.parts is
 * assigned only after every note has been written, and lengthTicks is set to the bar where the
 * loop returns to bar 0.
 */
#pragma once
// The role tunes, heard through the ten tricks: a march for the allies, a
// sly tune for the adjutant, and two battle themes for the Napoleon, tense
// with an adjutant and desperate alone. Each loops: its last bar leads back
// into its first.
#include <vector>

#include "tools/assets/score.h"

namespace tarvello::assets {

// Sets every mixer field in one call. Reverb defaults to 50 and chorus to 0. Drum parts pass
// kDrumChannel with program 0.
inline Part makePart(std::string name, int channel, int program, int volume, int pan, int reverb = 50,
                     int chorus = 0) {
    Part p;
    p.name = std::move(name);
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.pan = pan;
    p.reverb = reverb;
    p.chorus = chorus;
    return p;
}

// Every tune here is in 4/4, so a bar is one kWhole. bars(2) is therefore 8 * kTicksPerQuarter,
// the tick where the third bar starts.
constexpr int bars(int n) { return n * kWhole; }

// General MIDI programs, 0-based.
enum Program {
    kPiano = 0, kHarpsichord = 6, kCelesta = 8, kGlockenspiel = 9, kViolin = 40, kViola = 41,
    kCello = 42, kContrabass = 43, kTremoloStrings = 44, kPizzicato = 45, kHarp = 46, kTimpani = 47,
    kStrings = 48, kTrumpet = 56, kTrombone = 57, kTuba = 58, kFrenchHorn = 60, kBrass = 61,
    kOboe = 68, kBassoon = 70, kClarinet = 71, kPiccolo = 72, kFlute = 73,
};

// Chord-tone helpers for the accompaniment patterns.
inline auto rootAndFifth(int low) {
    // Step '0' plays the root, taken from [low, low + 12). Step '1' plays the fifth above it,
    // unless that fifth would reach low + 14 or higher; then it plays the fourth below. With low
    // 34, Bb gives 34 and 41, but F gives a root of 41 and a second key of 36, because 48 is not
    // below 48.
    return [low](const Chord& c) {
        const int r = bassKey(c, low);
        return std::vector<int>{r, r + 7 >= low + 14 ? r - 5 : r + 7};
    };
}
inline auto rootFifthOctave(int low) {
    // Gives three keys: root, fifth and octave. The tasomati pattern "0121" walks them as root,
    // fifth, octave, fifth.
    return [low](const Chord& c) {
        const int r = bassKey(c, low);
        return std::vector<int>{r, r + 7, r + 12};
    };
}
inline auto closeChord(int low, int count) {
    // Takes the `count` lowest chord tones at or above `low`, so the inversion depends on the
    // root. With low 57, Am gives 57, 60 and 64, while E7 gives 59, 62 and 64.
    return [low, count](const Chord& c) { return voicing(c, low, count); };
}
inline auto rootOctaves(int low) {
    // With "0" only the root sounds. With "01" the root and its octave alternate.
    return [low](const Chord& c) {
        const int r = bassKey(c, low);
        return std::vector<int>{r, r + 12};
    };
}

// "Igasato": a brass-band march in B-flat. Intro call, A, A', a trio-like B
// on the subdominant for the horns, and A once more with piccolo and bells.
inline Song igasato() {
    Song song;
    song.title = "Igasato - march of the allied forces";
    song.tempi = {{0, 116}};
    const std::string head = "F4q. Bb4e D5q Bb4q | C5q. A4e F4h | D5q. C5e Bb4q D5q | C5h. rq |";
    // a1 and a2 both begin with the same four-bar head, so each section is eight bars.
    const std::string a1 = head + " Eb5q. D5e Eb5q G5q | F5q. D5e Bb4h | C5e D5e Eb5e C5e A4q F4q | Bb4h. rq |";
    const std::string a2 = head + " G5q. F5e D5q Bb4q | C5q. Eb5e G5q Eb5q | F5q Eb5q C5q A4q | Bb4q F4q Bb4h |";
    const std::string b =
        "G4q. Ab4e Bb4q G4q | C5q. Bb4e Ab4h | Bb4q. G4e Eb5q Bb4q | Ab4h F4h |"
        " G4q. Ab4e Bb4q Eb5q | Eb5q. D5e C5q G4q | A4q C5q Eb5q C5q | D5h C5h |";

    Part trumpet = makePart("Trumpet", 0, kTrumpet, 104, 60);
    Part horn = makePart("Horns", 1, kFrenchHorn, 96, 44);
    Part tuba = makePart("Tuba", 2, kTuba, 104, 64, 30);
    Part trombone = makePart("Trombones", 3, kTrombone, 74, 84);
    Part piccolo = makePart("Piccolo", 4, kPiccolo, 72, 76);
    Part bells = makePart("Glockenspiel", 5, kGlockenspiel, 58, 96);
    Part drums = makePart("Drums", kDrumChannel, 0, 92, 64, 30);

    const int w = kWhole;
    // The two-bar intro fills bars 0 to 2. After it come A (2–10), A' (10–18), the horn B (18–26)
    // and A' again (26–34).
    melody(trumpet, 0, "Bb4+D5+F5q> rq Bb4+D5+F5q> rq | A4+C5+Eb5+F5h.> rq |", 96, w);
    melody(horn, 0, "D4+F4q rq D4+F4q rq | C4+F4h. rq |", 86, w);
    melody(tuba, 0, "Bb1q> rq Bb1q> rq | F1h. rq |", 100, w);
    melody(trumpet, bars(2), a1, 96, w);
    melody(trumpet, bars(10), a2, 100, w);
    melody(horn, bars(18), b, 96, w);
    melody(trumpet, bars(26), a2, 104, w);
    // A transpose of 12 doubles the trumpet an octave higher.
    melody(piccolo, bars(26), a2, 84, w, 12);
    melody(bells, bars(26), a2, 70, w, 12);

    // The chords start at bars(2), so nothing plays under the intro. Each section is appended at
    // endOf() of the ones before it. In "Bb:2 F7:2" each chord lasts two quarters, which together
    // fill one bar.
    std::vector<Span> chords = progression(bars(2), "Bb | F | Bb | F7 | Eb | Bb | F7 | Bb", w);
    for (const char* section : {"Bb | F | Bb | F7 | Gm | Cm7 | F7 | Bb", "Eb | Ab | Eb | Bb7 | Eb | Cm | F7 | Bb:2 F7:2",
                                "Bb | F | Bb | F7 | Gm | Cm7 | F7 | Bb"}) {
        const std::vector<Span> more = progression(endOf(chords), section, w);
        chords.insert(chords.end(), more.begin(), more.end());
    }
    // Quarter steps put the root on beat 1 and the fifth on beat 3, with beats 2 and 4 left to the
    // trombone offbeats.
    pattern(tuba, chords, rootAndFifth(34), "0.1.", kQuarter, 96, 0.8);
    pattern(trombone, chords, closeChord(53, 3), ".x.x", kQuarter, 78, 0.45);

    drumLine(drums, 0, 1, w, kSnare, "x.x.x.x.xxxxXXXX", 60);
    drumLine(drums, 0, 2, w, kBassDrum, "X.......X.......", 90);
    // section takes the values 2, 10, 18 and 26. Each section gets a crash on its downbeat, bass
    // drum through all eight bars, and the march snare for seven bars. Its eighth bar holds a fill
    // that leads into the next section.
    for (int section = 2; section < 34; section += 8) {
        drumLine(drums, bars(section), 1, w, kCrash, "X...............", 80);
        drumLine(drums, bars(section), 8, w, kBassDrum, "x.......x.......", 84);
        drumLine(drums, bars(section), 7, w, kSnare, "X..xx.x.X..xx.x.", 62);
        drumLine(drums, bars(section + 7), 1, w, kSnare, "x.x.x.xxx.xxXXXX", 62);
    }
    song.parts = {trumpet, horn, tuba, trombone, piccolo, bells, drums};
    // This equals endOf(chords), since four eight-bar sections start at bar 2.
    song.lengthTicks = bars(34);
    return song;
}

// "Tasomati": the adjutant keeps his secret. Staccato clarinet over
// pizzicato, chromatic neighbours that slip in and out, wood blocks ticking.
inline Song tasomati() {
    Song song;
    song.title = "Tasomati - the adjutant's tiptoe";
    song.tempi = {{0, 120}};
    const std::string a =
        "E5e' re D#5e' E5e' C5q' A4q' | B4e' re A#4e' B4e' G#4q' E4q' | A4e' B4e' C5e' D5e' E5q' A5q' |"
        " G#5e' F5e' E5e' D5e' B4h | F5e' re E5e' F5e' D5q' A4q' | E5e' re D#5e' E5e' C5q' A4q' |"
        " D#5e' F#5e' A5e' F#5e' G#5e' E5e' D5e' B4e' | A4q' E4q' A3q' rq |";
    const std::string b =
        "C4q' E4e' G4e' C5q' G4q' | F4e' E4e' D4e' F4e' B3q' G3q' | E4q' G4e' C5e' E5q' C5q' |"
        " C#5e' D5e' E5e' G5e' E5q' C#5q' | F4q' A4e' D5e' F5q' D5q' | B4e' C5e' D5e' F5e' G5q' D5q' |"
        " E5e' D5e' C5e' G4e' E4q' C4q' | B3e' C4e' D4e' E4e' G#4q' B4q' |";

    Part clarinet = makePart("Clarinet", 0, kClarinet, 120, 52, 45);
    Part bassoon = makePart("Bassoon", 1, kBassoon, 112, 80, 45);
    Part bass = makePart("Pizzicato bass", 2, kPizzicato, 120, 60, 35);
    Part chords = makePart("Pizzicato chords", 3, kPizzicato, 88, 90, 40);
    Part celesta = makePart("Celesta", 4, kCelesta, 84, 30, 60);
    Part blocks = makePart("Wood blocks", kDrumChannel, 0, 86, 64, 30);

    const int w = kWhole;
    // For four bars only the pizzicato and wood blocks play. After that come a (4–12), a with
    // celesta (12–20), b (20–28) and a (28–36).
    melody(clarinet, bars(4), a, 88, w);
    melody(clarinet, bars(12), a, 92, w);
    melody(celesta, bars(12), a, 72, w, 12);
    melody(clarinet, bars(20), b, 84, w);
    // A transpose of -12 puts the bassoon an octave below the clarinet.
    melody(bassoon, bars(20), b, 92, w, -12);
    melody(clarinet, bars(28), a, 92, w);

    const std::string aChords = "Am | E7 | Am | E7 | Dm | Am | B7:2 E7:2 | Am";
    // Every chord here lasts one bar. The four intro spans plus four eight-bar sections make 36
    // spans, matching lengthTicks.
    std::vector<Span> spans = progression(0, "Am | E7 | Am | E7", w);
    for (const std::string& section : {aChords, aChords, std::string("C | G7 | C | A7 | Dm | G7 | C | E7"), aChords}) {
        const std::vector<Span> more = progression(endOf(spans), section, w);
        spans.insert(spans.end(), more.begin(), more.end());
    }
    pattern(bass, spans, rootFifthOctave(40), "0121", kEighth, 92, 0.5);
    // Dropping the first four spans drops the four intro bars. The offbeat chords therefore enter
    // with the clarinet at bars(4).
    const std::vector<Span> body(spans.begin() + 4, spans.end());
    pattern(chords, body, closeChord(57, 3), ".x.x", kQuarter, 70, 0.3);

    // Eight steps in a bar make each step an eighth. The low block sounds on beats 1 and 3. From
    // bar 4 the high block answers softly on beats 2 and 4, since 'o' plays at 78 - 30 = 48.
    drumLine(blocks, 0, 36, w, kLowWoodBlock, "x...x...", 76);
    drumLine(blocks, bars(4), 32, w, kHighWoodBlock, "..o...o.", 78);
    song.parts = {clarinet, bassoon, bass, chords, celesta, blocks};
    song.lengthTicks = bars(36);
    return song;
}

// "Kessen 2": the Napoleon and a hidden friend against the table. Cellos
// hammer a pedal in D minor under tremolo strings; horns carry the theme,
// trumpets take it up, and the brass hits home on the way back.
inline Song kessen2() {
    Song song;
    song.title = "Kessen 2 - the Napoleon and his adjutant";
    song.tempi = {{0, 132}};
    const std::string a =
        "D4q. E4e F4q G4q | A4h. F4q | Bb4q. A4e G4q F4q | E4h C#4h |"
        " D4q. E4e F4q A4q | Bb4q. A4e G4q D5q | Eb5q. D5e C5q Bb4q | A4w |";
    const std::string b =
        "F5q. D5e Bb4h | G5q. E5e C5h | A5q. F5e D5q E5q | F5h D5h |"
        " D5q F5q Bb5q A5q | G5q E5q C5q E5q | C#5h E5h | A5w |";

    Part horns = makePart("Horns", 0, kFrenchHorn, 104, 50, 55);
    Part trumpet = makePart("Trumpet", 1, kTrumpet, 92, 76, 55);
    Part tremolo = makePart("Tremolo strings", 2, kTremoloStrings, 74, 90, 60);
    Part cellos = makePart("Cellos", 3, kCello, 100, 40, 40);
    Part basses = makePart("Basses", 4, kContrabass, 92, 56, 40);
    Part timpani = makePart("Timpani", 5, kTimpani, 100, 64, 50);
    Part brass = makePart("Brass", 6, kBrass, 80, 70, 50);
    Part drums = makePart("Percussion", kDrumChannel, 0, 84, 64, 40);

    const int w = kWhole;
    melody(horns, bars(4), a, 90, w);
    melody(horns, bars(12), a, 96, w);
    melody(trumpet, bars(12), a, 84, w, 12);
    melody(trumpet, bars(20), b, 96, w);
    melody(horns, bars(20), b, 84, w, -12);
    melody(horns, bars(28), a, 100, w);
    melody(trumpet, bars(28), a, 92, w, 12);

    const std::string aChords = "Dm | Dm | Bb | A7 | Dm | Gm | Eb | A7";
    // A four-bar pedal intro is followed by four eight-bar sections, making 36 one-bar spans.
    // Index n is therefore bar n.
    std::vector<Span> spans = progression(0, "Dm | Dm | Dm | A7", w);
    for (const char* section : {aChords.c_str(), aChords.c_str(), "Bb | C | Dm | Dm | Bb | C | A7 | A7", aChords.c_str()}) {
        const std::vector<Span> more = progression(endOf(spans), section, w);
        spans.insert(spans.end(), more.begin(), more.end());
    }
    const std::vector<Span> body(spans.begin() + 4, spans.end());
    // Eighth-note root and octave above D2 give the hammered pedal.
    pattern(cellos, spans, rootOctaves(38), "00100101", kEighth, 86, 0.6);
    pattern(basses, spans, rootOctaves(26), "0", kWhole, 84, 0.98);
    pattern(timpani, spans, rootAndFifth(40), "0..00...", kEighth, 92, 0.5);
    pattern(tremolo, body, closeChord(62, 3), "x", kWhole, 70, 0.98);
    // From index 20, that is bar 20, the brass stabs cover the B section and the final A. 'X' adds
    // 16 to the velocity on each bar's downbeat.
    const std::vector<Span> late(spans.begin() + 20, spans.end());
    pattern(brass, late, closeChord(55, 4), "X.....x.", kEighth, 84, 0.4);

    // Crashes fall at bars 4, 12, 20 and 28. The snare fills in bars 3, 27 and 35 lead into the
    // theme, into the last A, and back to bar 0.
    for (int section = 4; section < 36; section += 8) drumLine(drums, bars(section), 1, w, kCrash, "X.......", 76);
    drumLine(drums, bars(3), 1, w, kSnare, "....xxxxxxxxXXXX", 56);
    drumLine(drums, bars(27), 1, w, kSnare, "xxxxxxxxxxxxXXXX", 58);
    drumLine(drums, bars(35), 1, w, kSnare, "........xxxxXXXX", 60);
    song.parts = {horns, trumpet, tremolo, cellos, basses, timpani, brass, drums};
    song.lengthTicks = bars(36);
    return song;
}

// "Kessen 4": the Napoleon alone against four. C minor at a run: sixteenth
// strings, a Neapolitan turn and a diminished seventh where hope thins out.
inline Song kessen4() {
    Song song;
    song.title = "Kessen 4 - the lone Napoleon";
    song.tempi = {{0, 152}};
    const std::string a =
        "G4q. C5e Eb5q D5e C5e | Eb5q. Ab5e G5q F5e Eb5e | F5q. Ab5e C6q Bb5e Ab5e | G5q. F5e D5q B4q |"
        " C5q. D5e Eb5q G5q | Ab5q. F5e Db5q F5q | D5q F5q Ab5q B5q | G5w |";
    const std::string b =
        "C5e C5e Eb5e C5e Ab5q Eb5q | D5e D5e F5e D5e Bb5q F5q | Eb5e Eb5e G5e Eb5e C6q G5q | Eb6h D6q C6q |"
        " C6q. Bb5e Ab5q Eb5q | D6q. C6e Bb5q F5q | B5q Ab5q F5q D5q | B4h G4h |";
    // The bar adds up as e + e + q + e + e + q = four quarters. The second bar rests after a
    // single hit.
    const std::string ending = "G5e> G5e> rq G5e> G5e> rq | G5q> rq rh |";

    Part violins = makePart("Violins", 0, kStrings, 96, 44, 50);
    Part brass = makePart("Brass", 1, kBrass, 78, 84, 50);
    Part violas = makePart("Violas", 2, kViola, 84, 70, 40);
    Part low = makePart("Cellos and basses", 3, kCello, 90, 56, 40);
    Part timpani = makePart("Timpani", 4, kTimpani, 90, 64, 45);
    Part trombones = makePart("Trombones", 5, kTrombone, 86, 96, 50);
    Part drums = makePart("Drums", kDrumChannel, 0, 84, 64, 35);

    const int w = kWhole;
    melody(violins, bars(4), a, 92, w);
    melody(violins, bars(12), a, 100, w, 12);
    melody(brass, bars(12), a, 88, w);
    melody(violins, bars(20), b, 100, w);
    melody(brass, bars(20), b, 84, w, -12);
    melody(violins, bars(28), a, 100, w, 12);
    melody(brass, bars(28), a, 92, w);
    melody(violins, bars(36), ending, 104, w);
    // The G7 tones are B, D, F and G, stacked and hit on the same rhythm as the violins.
    melody(brass, bars(36), "B3+D4+F4+G4e> B3+D4+F4+G4e> rq B3+D4+F4+G4e> B3+D4+F4+G4e> rq | B3+D4+F4+G4q> rq rh |", 100, w);

    const std::string aChords = "Cm | Ab | Fm | G7 | Cm | Db | Bdim7 | G7";
    // Four intro bars, four eight-bar sections and two G7 bars give 38 spans. That matches
    // lengthTicks = bars(38).
    std::vector<Span> spans = progression(0, "Cm | Cm | Cm | G7", w);
    for (const char* section : {aChords.c_str(), aChords.c_str(), "Ab | Bb | Cm | Cm | Ab | Bb | Bdim7 | G7",
                                aChords.c_str(), "G7 | G7"}) {
        const std::vector<Span> more = progression(endOf(spans), section, w);
        spans.insert(spans.end(), more.begin(), more.end());
    }
    // The last two G7 spans are left out. Over those bars the ending hits are written as melodies
    // instead.
    const std::vector<Span> body(spans.begin(), spans.end() - 2);
    pattern(violas, body, closeChord(55, 3), "0121", kSixteenth, 78, 0.7);
    pattern(low, body, rootOctaves(36), "01010101", kEighth, 90, 0.6);
    pattern(timpani, body, rootAndFifth(40), "0..0..0.", kEighth, 90, 0.5);
    // Spans 20 to 27 cover bars 20–27, the B section. The trombones hold one whole-note chord per
    // bar there.
    const std::vector<Span> climb(spans.begin() + 20, spans.begin() + 28);
    pattern(trombones, climb, closeChord(48, 3), "x", kWhole, 82, 0.95);
    // The cellos and timpani double the final hits an octave below G3.
    melody(low, bars(36), "G2e> G2e> rq G2e> G2e> rq | G2q> rq rh |", 104, w);
    melody(timpani, bars(36), "G2e> G2e> rq G2e> G2e> rq | G2q> rq rh |", 100, w);

    // These run from bar 4 for 32 bars, ending with bar 35. The last two bars keep only the crash
    // and the hits.
    drumLine(drums, bars(4), 32, w, kBassDrum, "X..x..x.X..x..x.", 78);
    drumLine(drums, bars(4), 32, w, kSnare, "....x.......x...", 62);
    for (int section = 4; section < 36; section += 8) drumLine(drums, bars(section), 1, w, kCrash, "X.......", 80);
    drumLine(drums, bars(3), 1, w, kSnare, "xxxxxxxxXXXXXXXX", 50);
    drumLine(drums, bars(36), 1, w, kCrash, "X...............", 84);
    song.parts = {violins, brass, violas, low, timpani, trombones, drums};
    song.lengthTicks = bars(38);
    return song;
}

}  // namespace tarvello::assets
