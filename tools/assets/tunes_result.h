#pragma once
// The result tunes, heard once at the end of a game: a fanfare for a win, a
// rueful air for a loss, and Pachelbel's Canon for the Napoleon's side
// taking all twenty face cards.
#include "tools/assets/tunes_role.h"

namespace tarvello::assets {

// "Gurumiro": trumpet calls in triplets, a broad theme over the whole band,
// a climb to the top C and a held chord under a timpani roll.
inline Song gurumiro() {
    Song song;
    song.title = "Gurumiro - victory";
    song.tempi = {{0, 120}, {bars(13), 114}, {bars(14), 104}, {bars(15), 96}};
    const std::string call =
        "G4e3 G4e3 G4e3 C5q G4e3 C5e3 E5e3 G5q | E5q. C5e G5h | A5e3 A5e3 A5e3 F5q C5e3 F5e3 A5e3 C6q | B5q. A5e G5h |";
    const std::string theme =
        "C5q. D5e E5q G5q | A5q. G5e F5q A5q | G5q. E5e C5q E5q | D5h. G4q |"
        " C5q. D5e E5q G5q | A5q. B5e C6q A5q | F5q A5q G5q B4q | C5h. G4q |";
    const std::string close = "A5q. A5e A5q C6q | G5q. G5e G5q E5q | D5e3 E5e3 F5e3 G5q A5e3 B5e3 C6e3 D6q | C6w~ | C6h rh |";

    Part trumpet = makePart("Trumpets", 0, kTrumpet, 108, 56, 55);
    Part brass = makePart("Brass", 1, kBrass, 84, 80, 55);
    Part strings = makePart("Strings", 2, kStrings, 80, 36, 65);
    Part timpani = makePart("Timpani", 3, kTimpani, 104, 64, 55);
    Part tuba = makePart("Tuba", 4, kTuba, 96, 64, 40);
    Part bells = makePart("Glockenspiel", 5, kGlockenspiel, 56, 100, 60);
    Part drums = makePart("Cymbals", kDrumChannel, 0, 84, 64, 50);

    const int w = kWhole;
    melody(trumpet, 0, call + " " + theme + " " + close, 100, w);
    melody(bells, bars(4), theme, 70, w, 12);

    const std::vector<Span> spans = progression(
        0, "C | C | F | G7 | C | F | C | G | C | Am | F:2 G7:2 | C | F | C | G7 | C | C", w);
    const std::vector<Span> intro(spans.begin(), spans.begin() + 4);
    const std::vector<Span> body(spans.begin() + 4, spans.end() - 2);
    // The final chord is held from the top C to the cut-off, not struck twice.
    const std::vector<Span> last{{bars(15), bars(2) - kHalf, chord("C")}};
    pattern(brass, intro, closeChord(55, 4), "x.x.", kQuarter, 88, 0.5);
    pattern(brass, body, closeChord(55, 4), "x..x..x.", kEighth, 80, 0.8);
    pattern(brass, last, closeChord(55, 4), "x", kWhole * 2, 96, 1.0);
    pattern(strings, std::vector<Span>(spans.begin(), spans.end() - 2), closeChord(60, 4), "x", kWhole, 72, 0.98);
    pattern(strings, last, closeChord(60, 4), "x", kWhole * 2, 80, 1.0);
    pattern(tuba, body, rootAndFifth(36), "0.1.", kQuarter, 92, 0.8);
    pattern(tuba, last, rootAndFifth(36), "0", kWhole * 2, 96, 1.0);
    pattern(timpani, std::vector<Span>(spans.begin(), spans.end() - 2), rootAndFifth(43), "0..1", kQuarter, 96, 0.5);
    drumLine(timpani, bars(15), 1, w, 48, "oooooooxxxxxxxxX", 86);
    melody(timpani, bars(16), "C3q> rq rh |", 110, w);

    drumLine(drums, 0, 1, w, kCrash, "X...............", 84);
    drumLine(drums, bars(4), 1, w, kCrash, "X...............", 84);
    drumLine(drums, bars(12), 1, w, kCrash, "X...............", 84);
    drumLine(drums, bars(15), 1, w, kCrash, "X...............", 96);
    drumLine(drums, bars(4), 8, w, kSnare, "x..x..x.x...x...", 48);
    song.parts = {trumpet, brass, strings, timpani, tuba, bells, drums};
    song.lengthTicks = bars(17);
    return song;
}

// "Lose": an oboe over a harp in A minor, slowing to a last quiet chord.
inline Song lose() {
    Song song;
    song.title = "Lose - next time";
    song.tempi = {{0, 66}, {bars(6), 60}, {bars(7), 54}};
    Part oboe = makePart("Oboe", 0, kOboe, 100, 56, 70);
    Part harp = makePart("Harp", 1, kHarp, 88, 76, 70);
    Part strings = makePart("Strings", 2, kStrings, 70, 40, 75);
    Part cello = makePart("Cello", 3, kCello, 84, 64, 65);

    const int w = kWhole;
    melody(oboe, 0,
           "E5q. D5e C5h | D5q. C5e A4h | B4q. A4e G4q B4q | C5h. E5q |"
           " F5q. E5e D5q C5q | D5q. C5e B4q A4q | B4h. G#4q | A4w | rw |",
           84, w);
    const std::vector<Span> spans = progression(0, "Am | Dm | G | C | F | Dm | E7 | Am | Am", w);
    const std::vector<Span> body(spans.begin(), spans.end() - 1);
    pattern(harp, body, [](const Chord& c) { return voicing(c, bassKey(c, 45), 4); }, "01232101", kEighth, 72, 1.6);
    melody(harp, bars(8), "A2e C3e E3e A3e C4e E4e A4e~ A4e_ |", 66, w);
    pattern(strings, spans, closeChord(57, 3), "x", kWhole, 64, 0.98);
    pattern(cello, spans, rootOctaves(36), "0", kWhole, 72, 0.98);
    song.parts = {oboe, harp, strings, cello};
    song.lengthTicks = bars(9);
    return song;
}

// "Kanon 16": Pachelbel's Canon in D (public domain), arranged here. The
// cello repeats the eight-note ground; three violins enter two bars apart
// and play the same chain of variations, each one cycle behind the last.
inline Song kanon16() {
    Song song;
    song.title = "Kanon - after Pachelbel";
    constexpr int kCycles = 9;  // two bars each; the last bar of the piece is the final chord
    song.tempi = {{0, 60}, {bars(2 * kCycles - 1), 54}, {bars(2 * kCycles), 46}};
    const char* const variations[] = {
        "F#5q E5q D5q C#5q | B4q A4q B4q C#5q |",
        "D5q C#5q B4q A4q | G4q F#4q G4q E4q |",
        "D4e F#4e A4e G4e F#4e D4e F#4e E4e | D4e B3e D4e A4e G4e B4e A4e G4e |",
        "D5s C#5s D5s D4s C#4s A4s E4s F#4s D4s D5s C#5s B4s C#5s F#5s A5s B5s |"
        " G5s F#5s E5s G5s F#5s E5s D5s C#5s B4s A4s G4s F#4s E4s G4s F#4s E4s |",
        "A5e F#5e E5e C#5e D5e F#5e C#5e A4e | B4e D5e A4e F#4e G4e B4e C#5e E5e |",
        "F#5s E5s F#5s D5s E5s D5s E5s C#5s D5s C#5s D5s B4s C#5s B4s C#5s A4s |"
        " B4s A4s B4s G4s A4s G4s A4s F#4s G4s A4s B4s G4s A4s B4s C#5s E5s |",
        "A5q A5q F#5q F#5q | G5q F#5q G5q E5q |",
        "F#5e F#5e E5e E5e D5e D5e C#5e C#5e | B4e B4e A4e A4e B4e B4e C#5e C#5e |",
    };
    constexpr int kVariations = sizeof(variations) / sizeof(variations[0]);

    Part violin[3] = {makePart("Violin I", 0, kViolin, 96, 34, 80), makePart("Violin II", 1, kViolin, 92, 64, 80),
                      makePart("Violin III", 2, kViolin, 90, 94, 80)};
    Part cello = makePart("Cello", 3, kCello, 96, 58, 80);
    Part harpsichord = makePart("Harpsichord", 4, kHarpsichord, 62, 80, 70);
    Part strings = makePart("Strings", 5, kStrings, 52, 48, 90);

    const int w = kWhole;
    const std::string ground = "D3q A2q B2q F#2q | G2q D2q G2q A2q |";
    const char* const chords = "D:1 A:1 Bm:1 F#m:1 G:1 D:1 G:1 A:1";
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const int at = bars(2 * cycle);
        melody(cello, at, ground, cycle == 0 ? 76 : 84, w);
        pattern(harpsichord, progression(at, chords, w), closeChord(57, 3), "x", kQuarter, 70, 0.9);
        if (cycle >= 4) pattern(strings, progression(at, chords, w), closeChord(50, 3), "x", kQuarter, 60, 1.0);
        for (int voice = 0; voice < 3; ++voice) {
            const int variation = cycle - 1 - voice;
            if (variation >= 0 && variation < kVariations) melody(violin[voice], at, variations[variation], 82, w);
        }
    }
    const int end = bars(2 * kCycles);
    melody(violin[0], end, "D5w |", 80, w);
    melody(violin[1], end, "A4w |", 76, w);
    melody(violin[2], end, "F#4w |", 76, w);
    melody(cello, end, "D2+D3w |", 84, w);
    melody(harpsichord, end, "D3e A3e D4e F#4e A4e D5e F#5e~ F#5e_ |", 70, w);
    melody(strings, end, "D3+F#3+A3w |", 60, w);
    song.parts = {violin[0], violin[1], violin[2], cello, harpsichord, strings};
    song.lengthTicks = end + bars(1);
    return song;
}

}  // namespace tarvello::assets
