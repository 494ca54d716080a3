#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <csignal>

namespace tarvello {

QByteArray toShiftJis(const QString& text) {
    QStringEncoder encoder("Shift_JIS");
    if (!encoder.isValid()) return text.toLocal8Bit();
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

std::optional<QString> fromShiftJis(const QByteArray& bytes) {
    QStringDecoder decoder("Shift_JIS");
    if (!decoder.isValid()) return QString::fromLocal8Bit(bytes);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

QString dataPath(const QString& fileName) {
    return QDir::current().filePath(fileName);
}

std::optional<QByteArray> readFileBytes(const QString& path, FileReadError* error, qint64 maxBytes) {
    const auto fail = [error](FileReadError why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(FileReadError::CannotRead);
    if (!file.isSequential() && file.size() > maxBytes) return fail(FileReadError::TooLarge);
    // In pieces up to the limit, whatever size the file claims (a pipe or a
    // device has none, and a file may grow while it is read).
    QByteArray bytes;
    char piece[1 << 16];
    for (;;) {
        const qint64 got = file.read(piece, sizeof piece);
        if (got < 0) return fail(FileReadError::CannotRead);
        if (got == 0) break;
        if (bytes.size() + got > maxBytes) return fail(FileReadError::TooLarge);
        bytes.append(piece, got);
    }
    if (error) *error = FileReadError::None;
    return bytes;
}

QString fileTooLargeText() {
    return QStringLiteral("ファイルが大きすぎます（%1MBまでです）").arg(kMaxDataFileBytes >> 20);
}

QString fileTooLargeNotice(const QString& path) {
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + fileTooLargeText() + QStringLiteral("(×_×)");
}

namespace {

// QSaveFile writes into a temporary named after the file with a dot and six
// letters or digits, and renames it over the file at the end.
void removeCutOffSaves(const QString& path) {
    const QFileInfo target(path);
    const QDir dir = target.absoluteDir();
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (leftover.match(name).hasMatch()) QFile::remove(dir.filePath(name));
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool writeFileAtomic(const QString& path, const QByteArray& bytes) {
    ignoreFileSizeSignal();
    removeCutOffSaves(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows here
    // instead of at commit, which would put a cut-off file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeShiftJisFile(const QString& path, const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return writeFileAtomic(path, toShiftJis(crlf));
}

}  // namespace tarvello
