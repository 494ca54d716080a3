#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool writeFileAtomic(const QString& path, const QByteArray& bytes) {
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
