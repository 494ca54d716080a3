/*
 * Implements the conversion steps shared by the windows and the command line: path checks, the
 * overwrite question and two writes. Each write returns a ConvertOutcome instead of showing
 * anything. WriteRecordForm checks the path and asks through its callback only when the file
 * exists, then writes Shift JIS text. WriteRecordFromText checks the text and contract before the
 * path and never asks: it refuses an existing file unless its flag allows replacing it.
 */
#include "records/record_convert.h"

#include <QDir>
#include <QFileInfo>

#include "core/text_file.h"
#include "records/text_form.h"

namespace tarvello {

namespace {

bool exists(const QString& path) { return QFileInfo::exists(path); }

}  // namespace

QString outputPath(const QString& directory, const QString& fileName) {
    // cleanPath folds "." and ".." steps, so "sub/../a.npf" ends up as a.npf in the directory. An
    // absolute fileName is taken by filePath as it stands.
    return QDir::cleanPath(QDir(directory).filePath(fileName));
}

bool isUsableFilePath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A path ending in a separator has an empty file name, and "." or ".." name folders, so none
    // of them can be written.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    // The windows start with "*.txt" and "*.npf" in the name box, which is a
    // pattern, not a name; the same goes for the other characters a file
    // name cannot hold on the players' systems.
    static const QString kReserved = QStringLiteral("*?\"<>|");
    for (const QChar c : name)
        if (kReserved.contains(c) || c.unicode() < 0x20) return false;
    // Checked last: a folder with that name cannot be replaced by a file.
    return !QFileInfo(path).isDir();
}

QString overwriteQuestion(const QString& path) {
    return QDir::toNativeSeparators(path) + QStringLiteral("というファイルは既に存在します。上書きしますか？");
}

QString recordLoadFailedText(const QString& path) {
    const QFileInfo file(path);
    // Only an existing regular file over kMaxDataFileBytes adds the size line; a missing or small
    // file gets the plain load failure.
    if (file.isFile() && file.size() > kMaxDataFileBytes) return kRecordLoadFailed + QLatin1Char('\n') + fileTooLargeText();
    return kRecordLoadFailed;
}

ConvertOutcome WriteRecordForm(const NpfRecord& r, TextForm form, const QString& path,
                               const OverwriteQuestion& mayOverwrite) {
    if (!isUsableFilePath(path)) return {ConvertResult::Failed, kFileError};
    // With no callback, an existing file is never replaced. The outcome is then Declined with an
    // empty message, the same as a "no".
    if (exists(path) && !(mayOverwrite && mayOverwrite(overwriteQuestion(path))))
        return {ConvertResult::Declined, {}};
    const QString content = form == TextForm::Text ? FuToText(r) : FuToHtml(r);
    if (!writeShiftJisFile(path, content)) return {ConvertResult::Failed, kFileError};
    return {ConvertResult::Written, kTextConvertDone};
}

ConvertOutcome WriteRecordFromText(const QString& text, const TextContract& contract, const QString& path,
                                   bool mayOverwrite) {
    // A pasted text and a file read from disk count the same characters.
    QString normalized = text;
    // Only CR LF pairs are folded to LF; a lone CR is left as it is.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const TextReading reading = TextToFu(normalized);
    // A text problem is reported with its detail before the contract or path is looked at.
    if (const std::optional<QString> problem = textReadingProblem(reading))
        return {ConvertResult::Failed, kRecordConvertFailed + QLatin1Char('\n') + *problem};
    // Only trump 0..3 passes, so a no-trump contract (5) fails here, as does a Napoleon that is
    // not a seat.
    if (contract.trump < 0 || contract.trump > 3 || !isSeat(contract.napoleon))
        return {ConvertResult::Failed, kRecordConvertFailed};
    if (!isUsableFilePath(path)) return {ConvertResult::Failed, kRecordConvertFailed};
    if (exists(path) && !mayOverwrite) {
        return {ConvertResult::Refused,
                QDir::toNativeSeparators(path) +
                    QStringLiteral("というファイルは既に存在します。ファイル名を変更するか、もとのファイルを消去してください。")};
    }
    // The record is built from the reading and the contract only after every check has passed, so
    // a failure before this line writes nothing.
    if (!FuSave(recordFromText(reading, contract), path)) return {ConvertResult::Failed, kRecordConvertFailed};
    return {ConvertResult::Written, kRecordConvertDone};
}

}  // namespace tarvello
