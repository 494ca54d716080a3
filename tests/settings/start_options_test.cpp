/*
 * Tests the two entry points for command-line options. parseStartOptions turns the arguments after
 * the program name into a data folder, a quit timer, help and version flags, and a problem text.
 * asksHelpOrVersion scans the raw argc/argv pair. A refused command line is one whose problem text
 * is not empty. The table also pins down what the other fields hold on refusal, for example the
 * first folder kept when a second one is refused.
 */
#include "settings/start_options.h"

#include <gtest/gtest.h>

namespace tarvello {
namespace {

struct StartCase {
    const char* name;
    QStringList args;
    QString folder;
    int quitAfterMs;
    bool help;
    bool version;
    bool refused;
};

TEST(StartOptions, ReadsTheCommandLine) {
    // Each case gives a label, the arguments, then the expected folder, quit timer in
    // milliseconds, help, version and refusal. The quit timer must be a positive number. --data
    // needs a non-empty folder and cannot be combined with a bare folder argument.
    const StartCase cases[] = {
        {"nothing: the per-user folder", {}, {}, 0, false, false, false},
        {"a folder", {"play"}, "play", 0, false, false, false},
        {"--data", {"--data", "/tmp/x y"}, "/tmp/x y", 0, false, false, false},
        {"hidden quit timer", {"--quit-after", "1500", "d"}, "d", 1500, false, false, false},
        {"help", {"-h"}, {}, 0, true, false, false},
        {"version", {"--version"}, {}, 0, false, true, false},
        {"two folders", {"a", "b"}, "a", 0, false, false, true},
        {"--data and a folder", {"--data", "a", "b"}, "a", 0, false, false, true},
        {"--data without a folder", {"--data"}, {}, 0, false, false, true},
        {"--data with an empty folder", {"--data", ""}, {}, 0, false, false, true},
        {"unknown option", {"--fast"}, {}, 0, false, false, true},
        {"quit timer not a number", {"--quit-after", "soon"}, {}, 0, false, false, true},
        {"quit timer zero", {"--quit-after", "0"}, {}, 0, false, false, true},
    };
    for (const StartCase& c : cases) {
        const StartOptions o = parseStartOptions(c.args);
        EXPECT_EQ(o.dataFolder, c.folder) << c.name;
        EXPECT_EQ(o.quitAfterMs, c.quitAfterMs) << c.name;
        EXPECT_EQ(o.help, c.help) << c.name;
        EXPECT_EQ(o.version, c.version) << c.name;
        // Refusal is judged only by whether problem is empty, never by its wording.
        EXPECT_EQ(!o.problem.isEmpty(), c.refused) << c.name;
    }
}

TEST(StartOptions, SeesHelpAndVersionBeforeTheWindowSystem) {
    // asksHelpOrVersion takes a C-style argument vector, so the strings are writable char arrays.
    // The first case shows --help is found even after a folder argument.
    char program[] = "tarvello", help[] = "--help", version[] = "--version", folder[] = "play";
    char* withHelp[] = {program, folder, help};
    char* withVersion[] = {program, version};
    char* plain[] = {program, folder};
    EXPECT_TRUE(asksHelpOrVersion(3, withHelp));
    EXPECT_TRUE(asksHelpOrVersion(2, withVersion));
    EXPECT_FALSE(asksHelpOrVersion(2, plain));
}

}  // namespace
}  // namespace tarvello
