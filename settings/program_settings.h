#pragma once
// The program's own settings, kept apart from config.dat, whose sixteen
// fields other programs read and which must stay as it is: window sizes, the
// computer players' level, counters of our own. One INI file, "tarvello.ini",
// in the working folder beside config.dat, like every other data file.
#include <QSettings>
#include <QString>
#include <memory>

namespace tarvello {

inline const QString kProgramSettingsFileName = QStringLiteral("tarvello.ini");

// The file's path: the working folder's "tarvello.ini" unless a test or the
// program chose another with setProgramSettingsPath.
QString programSettingsPath();
// Points the settings at another file (tests use a temporary folder); an
// empty path goes back to the working folder's file.
void setProgramSettingsPath(const QString& path);
// A fresh handle on the file. Values written through it reach the disk when
// the handle goes away (or on sync()).
std::unique_ptr<QSettings> programSettings();

}  // namespace tarvello
