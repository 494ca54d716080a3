#pragma once
// Shift_JIS text files with CRLF line ends, the form of every file the game
// writes, and the rule that places data files in the current directory.
#include <QByteArray>
#include <QString>
#include <optional>

namespace tarvello {

QByteArray toShiftJis(const QString& text);
// Nullopt when the bytes are not valid Shift_JIS.
std::optional<QString> fromShiftJis(const QByteArray& bytes);

// The current directory joined with the file name.
QString dataPath(const QString& fileName);

// Every file from outside is read whole, so every read has a ceiling: the
// game's own files (settings, results, records, record texts) are a line or a
// few, and a file far larger than that is not one of them. Sounds and music
// are allowed more.
inline constexpr qint64 kMaxDataFileBytes = qint64{1} << 20;
inline constexpr qint64 kMaxSoundFileBytes = qint64{64} << 20;

enum class FileReadError { None, CannotRead, TooLarge };

// Reads a whole file of at most maxBytes; nullopt when it cannot be read or
// is larger, and `error` then says which.
std::optional<QByteArray> readFileBytes(const QString& path, FileReadError* error = nullptr,
                                        qint64 maxBytes = kMaxDataFileBytes);

// What a tool says of a file over kMaxDataFileBytes, and what a window
// says, naming the file.
QString fileTooLargeText();
QString fileTooLargeNotice(const QString& path);

// Replaces the file in one step: either the new content is there whole or
// the old file is left as it was. False when anything fails. A save that was
// cut off (the program killed at the wrong moment) can leave its temporary
// copy beside the file, named after it with a dot and six letters or digits;
// such leftovers of this very file are removed before it is written again.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

// Encodes as Shift_JIS with every line ended by CR LF ("\n" in the text
// becomes "\r\n") and writes atomically.
bool writeShiftJisFile(const QString& path, const QString& text);

// A write past the file-size limit (ulimit -f) would end the program with
// SIGXFSZ; ignored, the write fails and the save reports it like a full
// disk. writeFileAtomic sees to it; a program that also writes by other
// means (QSettings) calls it at start.
void ignoreFileSizeSignal();

}  // namespace tarvello
