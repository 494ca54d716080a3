// tarvello-assets DIR: writes the game's sounds and music into DIR.
//
// Every file is made here from code, nothing sampled or copied: four short
// synthesized waves for the table and seven General MIDI tunes. The output
// is the same on every run, so the build can regenerate it freely.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

#include "core/text_file.h"
#include "tarvello_version.h"
#include "tools/assets/midi_file.h"
#include "tools/assets/sounds.h"
#include "tools/assets/tunes_result.h"
#include "tools/assets/tunes_role.h"

using namespace tarvello;
using namespace tarvello::assets;

namespace {

struct Asset {
    const char* fileName;
    std::function<std::vector<uint8_t>()> make;
};

const Asset kAssets[] = {
    {"card.wav", cardSound},
    {"nap.wav", napoleonChime},
    {"ren.wav", alliedTone},
    {"hakkaku.wav", revealSting},
    {"igasato.mid", [] { return midiFile(igasato()); }},
    {"tasomati.mid", [] { return midiFile(tasomati()); }},
    {"kessen2.mid", [] { return midiFile(kessen2()); }},
    {"kessen4.mid", [] { return midiFile(kessen4()); }},
    {"gurumiro.mid", [] { return midiFile(gurumiro()); }},
    {"lose.mid", [] { return midiFile(lose()); }},
    {"kanon16.mid", [] { return midiFile(kanon16()); }},
};

}  // namespace

int main(int argc, char** argv) {
    const char* const usage = "usage: tarvello-assets DIR\nWrites the game's sounds and music into DIR.\n";
    if (argc == 2 && !std::strcmp(argv[1], "--version")) return printVersion("tarvello-assets");
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tarvello-assets: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Asset& asset : kAssets) {
        std::vector<uint8_t> bytes;
        try {
            bytes = asset.make();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tarvello-assets: %s: %s\n", asset.fileName, e.what());
            return 1;
        }
        const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        if (!writeFileAtomic(dir.filePath(QString::fromLatin1(asset.fileName)), data)) {
            std::fprintf(stderr, "tarvello-assets: cannot write %s\n", asset.fileName);
            return 1;
        }
    }
    return 0;
}
