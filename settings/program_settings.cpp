/*
 * Keeps one process-wide override of the settings file path in a function-local static; every call
 * reads it, so a change applies to the next handle.
 */
#include "settings/program_settings.h"

#include <QDir>

namespace tarvello {

namespace {
QString& chosenPath() {
    static QString path;
    return path;
}
}  // namespace

QString programSettingsPath() {
    const QString& chosen = chosenPath();
    return chosen.isEmpty() ? QDir::current().filePath(kProgramSettingsFileName) : chosen;
}

void setProgramSettingsPath(const QString& path) { chosenPath() = path; }

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(programSettingsPath(), QSettings::IniFormat);
}

}  // namespace tarvello
