/*
 * Remembers the sound folder process-wide and builds sound file paths from it, falling back to
 * dataPath while no folder is set.
 */
#include "ui/sound_files.h"

#include <QDir>
#include <QFileInfo>

#include "core/text_file.h"

namespace tarvello {

namespace {
QString& chosenFolder() {
    // Function-local static; it starts empty until setSoundFolder is called.
    static QString folder;
    return folder;
}
}  // namespace

QString findSoundFolder(const QString& programFolder) {
    const QDir here(programFolder);
    // Only the first candidate that exists as a directory counts.
    for (const char* relative : {TARVELLO_SOUNDS_FROM_BIN, "assets"}) {
        const QFileInfo folder(here.filePath(QString::fromUtf8(relative)));
        if (folder.isDir()) return QDir::cleanPath(folder.absoluteFilePath());
    }
    return {};
}

void setSoundFolder(const QString& folder) { chosenFolder() = folder; }

QString soundFolder() { return chosenFolder(); }

QString soundPath(const QString& fileName) {
    const QString& folder = chosenFolder();
    return folder.isEmpty() ? dataPath(fileName) : QDir(folder).filePath(fileName);
}

}  // namespace tarvello
