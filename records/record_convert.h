#pragma once
// The steps the conversion windows and tarvello-convert share, so both write
// the very same bytes and say the very same things. A step never shows
// anything itself: it returns the message, and an overwrite question is put
// to the caller.
#include <QString>
#include <functional>

#include "records/npf_file.h"
#include "records/text_to_record.h"

namespace tarvello {

enum class ConvertResult {
    Written,   // the file is there; message is the success text
    Declined,  // the caller chose not to replace an existing file; nothing written
    Refused,   // the file exists and this step never replaces it; message says so
    Failed,    // nothing written; message is the failure text
};

struct ConvertOutcome {
    ConvertResult result = ConvertResult::Failed;
    QString message;
};

// Gets the question text (the full path and "...上書きしますか？"); true
// replaces the file.
using OverwriteQuestion = std::function<bool(const QString& question)>;

// Where a file name typed in a window goes: the directory joined with it.
QString outputPath(const QString& directory, const QString& fileName);

// False for a pattern like the windows' default names ("*.txt", "*.npf"),
// a name holding another character file names cannot hold on the players'
// systems, and a path that names a folder or no file at all.
bool isUsableFilePath(const QString& path);

QString overwriteQuestion(const QString& path);

inline const QString kTextConvertDone = QStringLiteral("変換完了！（＾－＾）");
inline const QString kFileError = QStringLiteral("ファイルエラーです(×_×)");
inline const QString kRecordConvertDone = QStringLiteral("変換に成功しました(^-^)");
inline const QString kRecordConvertFailed = QStringLiteral("変換に失敗しました(×_×)");
inline const QString kRecordLoadFailed = QStringLiteral("ナポレオン譜のロードに失敗しました(×_×)");

// The load failure message; for a file far too large to be a record it says
// that as well.
QString recordLoadFailedText(const QString& path);

enum class TextForm { Text, Html };

// ".txt変換" / ".htm変換": writes the record in the chosen form to path.
ConvertOutcome WriteRecordForm(const NpfRecord& r, TextForm form, const QString& path,
                               const OverwriteQuestion& mayOverwrite);

// "下の場所に保存する": reads the pasted text, and writes the record to path
// unless the text does not make a whole record or the file exists (which
// only `mayOverwrite` allows replacing; the window never does).
ConvertOutcome WriteRecordFromText(const QString& text, const TextContract& contract, const QString& path,
                                   bool mayOverwrite);

}  // namespace tarvello
