#pragma once
// Where the sounds and music are. They belong to the program, not to the
// player, so they are looked for beside the executable: an installed game
// finds them in ../share/tarvello/, a build in its assets folder. The
// player's data folder is not searched unless nothing was found there.
#include <QString>

namespace tarvello {

// The sound folder for a program in programFolder, or empty when there is
// none: the installed folder first, then a build's assets folder.
QString findSoundFolder(const QString& programFolder);

// The folder the players read from; empty (the default) means the working
// folder, where the sounds used to be copied.
void setSoundFolder(const QString& folder);
QString soundFolder();

// A sound or music file by its bare name.
QString soundPath(const QString& fileName);

}  // namespace tarvello
