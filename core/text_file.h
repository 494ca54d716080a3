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

// Reads a whole file; nullopt when it cannot be opened.
std::optional<QByteArray> readFileBytes(const QString& path);

// Replaces the file in one step: either the new content is there whole or
// the old file is left as it was. False when anything fails.
bool writeFileAtomic(const QString& path, const QByteArray& bytes);

// Encodes as Shift_JIS with every line ended by CR LF ("\n" in the text
// becomes "\r\n") and writes atomically.
bool writeShiftJisFile(const QString& path, const QString& text);

}  // namespace tarvello
