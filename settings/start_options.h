#pragma once
// The game's command line:
//
//   tarvello [--data DIR | DIR]
//   tarvello --help | --version
//
// With no folder the game keeps its files in the player's own data folder.
// A hidden --quit-after MS ends the program after MS milliseconds, so that
// checks can start the real program and see it come up and go again.
#include <QString>
#include <QStringList>

namespace tarvello {

struct StartOptions {
    bool help = false;
    bool version = false;
    QString dataFolder;   // empty: the per-user data folder
    int quitAfterMs = 0;  // 0: run until the player ends the program
    QString problem;      // what is wrong with the command line, if anything
};

// args: the arguments after the program name, as given.
StartOptions parseStartOptions(const QStringList& args);

// Whether --help or --version is asked for anywhere; these are answered
// before the window system is opened, so they work without a display.
bool asksHelpOrVersion(int argc, char** argv);

// The text --help prints.
QString startUsageText();

}  // namespace tarvello
