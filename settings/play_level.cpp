/*
 * Stores the computer level and the count of strong games in the program's INI file. Each call
 * opens a fresh handle with programSettings(), and each write calls sync() so its status can
 * report a failed write.
 */
#include "settings/play_level.h"

#include "settings/program_settings.h"

namespace tarvello {

namespace {

const QString kLevelKey = QStringLiteral("computer/level");
const QString kStrongGamesKey = QStringLiteral("computer/strongGames");
const QString kStrongValue = QStringLiteral("strong");
const QString kNormalValue = QStringLiteral("normal");

}  // namespace

QString levelCaption(PlayLevel level) {
    return level == PlayLevel::Strong ? QStringLiteral("つよい") : QStringLiteral("ふつう");
}

PlayLevel readPlayLevel() {
    const auto settings = programSettings();
    // Only the exact string "strong" gives Strong; a missing key turns into an empty string and
    // gives Normal.
    return settings->value(kLevelKey).toString() == kStrongValue ? PlayLevel::Strong : PlayLevel::Normal;
}

bool writePlayLevel(PlayLevel level) {
    const auto settings = programSettings();
    settings->setValue(kLevelKey, level == PlayLevel::Strong ? kStrongValue : kNormalValue);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

long strongGamesPlayed() {
    const auto settings = programSettings();
    bool ok = false;
    const long long n = settings->value(kStrongGamesKey).toLongLong(&ok);
    // A missing, non-numeric, zero or negative stored value reads as 0.
    return ok && n > 0 ? static_cast<long>(n) : 0;
}

bool countStrongGame() {
    const auto settings = programSettings();
    bool ok = false;
    long long n = settings->value(kStrongGamesKey).toLongLong(&ok);
    // A bad or negative stored value starts the count again, so the next write stores 1.
    if (!ok || n < 0) n = 0;
    settings->setValue(kStrongGamesKey, n + 1);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

}  // namespace tarvello
