// tarvello-convert: the record conversions of the game's windows, for people
// who keep many records. It runs the very steps the windows run, so a file it
// writes is byte for byte the one the window would write.
//
//   tarvello-convert to-text IN.npf OUT.txt [--force]
//   tarvello-convert to-html IN.npf OUT.htm [--force]
//   tarvello-convert from-text IN.txt OUT.npf --trump SUIT --bid N --napoleon SEAT --adjutant CARD [--force]
//   tarvello-convert check IN.npf
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "records/record_convert.h"
#include "records/text_form.h"
#include "tarvello_version.h"

using namespace tarvello;

namespace {

// Runs the game's record conversions from the command line: main takes the command from argv[1],
// parseArguments splits the remaining arguments into files, valued options and a force flag, and
// each command handler checks those counts before calling the shared record routines. Output files
// are written by WriteRecordForm or WriteRecordFromText, and an existing file is replaced only
// with --force, since both Declined and Refused map to the same "already exists" message. Exit
// status is 0 on success, kFailure when a file cannot be read or written, and kUsage for argument
// mistakes. All messages go out as UTF-8 through say.
constexpr int kFailure = 1;
// Argument mistakes return 2, after the usage text has been printed; kFailure (1) is kept for
// files that cannot be read or written.
constexpr int kUsage = 2;

// Printed to stdout for --help and to stderr after every usage error.
const char* const kUsageText =
    "使い方:\n"
    "  tarvello-convert to-text IN.npf OUT.txt [--force]\n"
    "  tarvello-convert to-html IN.npf OUT.htm [--force]\n"
    "  tarvello-convert from-text IN.txt OUT.npf --trump club|diamond|heart|spade --bid N\n"
    "      --napoleon A|B|C|D|E\n"
    "      --adjutant mighty|joker|right-bower|left-bower|trump-ace|trump-two|heart-queen [--force]\n"
    "  tarvello-convert check IN.npf\n"
    "  tarvello-convert --help | --version\n"
    "既にあるファイルは --force を付けた時だけ置き換えます。\n";

// Writes UTF-8 bytes whatever the locale, with an explicit length, and then a newline.
void say(FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
    std::fputc('\n', to);
}

// Returns kFailure so that a caller can write "return error(...)".
int error(const QString& text) {
    say(stderr, QStringLiteral("tarvello-convert: ") + text);
    return kFailure;
}

// Same as error but also prints the usage text, and returns kUsage.
int usage(const QString& text) {
    say(stderr, QStringLiteral("tarvello-convert: ") + text);
    std::fputs(kUsageText, stderr);
    return kUsage;
}

// files keeps the positional arguments in the order given; options maps an option name to its
// value.
struct Arguments {
    std::vector<QString> files;
    std::map<QString, QString> options;
    bool force = false;
};

// Options take their value from the next argument; "--force" takes none.
std::optional<Arguments> parseArguments(int argc, char** argv, QString* why) {
    // Only these four options take a value. The loop starts at 2 because argv[1] is the command,
    // which main has already read.
    static const QStringList kValued = {"--trump", "--bid", "--napoleon", "--adjutant"};
    Arguments a;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--force")) {
            a.force = true;
        } else if (kValued.contains(arg)) {
            // A valued option given as the last argument has nothing to take.
            if (i + 1 >= argc) {
                *why = arg + QStringLiteral(" に値がありません");
                return std::nullopt;
            }
            // ++i consumes the value, so it is never checked as an option, even when it starts
            // with "--". A repeated option overwrites the earlier value.
            a.options[arg] = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(QLatin1String("--"))) {
            *why = QStringLiteral("知らないオプションです: ") + arg;
            return std::nullopt;
        } else {
            // Anything not starting with "--" counts as a file, including a single-dash word such
            // as "-x".
            a.files.push_back(arg);
        }
    }
    return a;
}

// Reports a failure on stderr itself (path, kRecordLoadFailed and readNpf's reason), so callers
// only return kFailure.
std::optional<NpfRecord> loadRecord(const QString& path) {
    QString why;
    std::optional<NpfRecord> r = readNpf(path, &why);
    if (!r) error(path + QStringLiteral(": ") + kRecordLoadFailed + QStringLiteral(" ") + why);
    return r;
}

// Records in text form come from mail and message boards: Shift_JIS as the
// game writes them, or UTF-8 as most editors now save them.
std::optional<QString> readText(const QString& path, FileReadError* error) {
    const std::optional<QByteArray> bytes = readFileBytes(path, error);
    if (!bytes) return std::nullopt;
    QByteArray data = *bytes;
    // Strips a UTF-8 byte order mark so that it does not reach the text as a leading character.
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    // Strict UTF-8 comes first, and any invalid sequence sends the bytes to Shift_JIS instead.
    // Shift_JIS bytes that happen to form valid UTF-8 are therefore read as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(data);
    if (!utf8.hasError()) return asUtf8;
    return fromShiftJis(data);
}

// Serves both to-text and to-html. It needs exactly two files and no valued options; --force is
// allowed.
int toForm(const Arguments& a, TextForm form) {
    if (a.files.size() != 2 || !a.options.empty()) return usage(QStringLiteral("入力と出力のファイルを一つずつ指定してください"));
    const std::optional<NpfRecord> r = loadRecord(a.files[0]);
    if (!r) return kFailure;
    const bool force = a.force;
    const ConvertOutcome outcome =
        WriteRecordForm(*r, form, a.files[1], [force](const QString&) { return force; });
    switch (outcome.result) {
    case ConvertResult::Written: say(stdout, outcome.message); return 0;
    case ConvertResult::Declined:
    case ConvertResult::Refused:
        return error(a.files[1] + QStringLiteral(": ファイルは既に存在します（置き換えるには --force）"));
    case ConvertResult::Failed: return error(a.files[1] + QStringLiteral(": ") + outcome.message);
    }
    // Reached only for a result outside the four values handled above.
    return kFailure;
}

// Fails in two ways, a missing option or a value absent from the table, and sets *why for each.
// Matching is exact, so "Club" is rejected.
template <typename T>
std::optional<T> lookUp(const Arguments& a, const QString& option, const std::map<QString, T>& table, QString* why) {
    const auto given = a.options.find(option);
    if (given == a.options.end()) {
        *why = option + QStringLiteral(" を指定してください");
        return std::nullopt;
    }
    const auto found = table.find(given->second);
    if (found == table.end()) {
        *why = option + QStringLiteral(" の値「") + given->second + QStringLiteral("」は使えません");
        return std::nullopt;
    }
    return found->second;
}

std::optional<TextContract> contractOf(const Arguments& a, QString* why) {
    // Suits are numbered club 0 to spade 3, and seats A to E are numbered 0 to 4.
    static const std::map<QString, int16_t> kTrumps = {{"club", 0}, {"diamond", 1}, {"heart", 2}, {"spade", 3}};
    static const std::map<QString, int16_t> kSeats = {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 4}};
    static const std::map<QString, AdjutantChoice> kAdjutants = {
        {"mighty", AdjutantChoice::Mighty},        {"joker", AdjutantChoice::Joker},
        {"right-bower", AdjutantChoice::RightBower}, {"left-bower", AdjutantChoice::LeftBower},
        {"trump-ace", AdjutantChoice::TrumpAce},   {"trump-two", AdjutantChoice::TrumpTwo},
        {"heart-queen", AdjutantChoice::HeartQueen}};
    // Maps "1".."20" to themselves, so lookUp accepts only those exact spellings; "07", "+7" and
    // "21" are rejected. For example, --bid 13 gives bidText "13".
    std::map<QString, QString> bids;
    for (int n = 1; n <= 20; ++n) bids[QString::number(n)] = QString::number(n);

    TextContract c;
    // The checks run in the order trump, bid, napoleon, adjutant, and only the first problem found
    // is reported.
    const auto trump = lookUp(a, QStringLiteral("--trump"), kTrumps, why);
    if (!trump) return std::nullopt;
    const auto bid = lookUp(a, QStringLiteral("--bid"), bids, why);
    if (!bid) {
        // The range hint is added only when --bid was given with a bad value, not when it is
        // missing.
        if (a.options.count(QStringLiteral("--bid"))) *why += QStringLiteral("（1〜20の整数）");
        return std::nullopt;
    }
    const auto napoleon = lookUp(a, QStringLiteral("--napoleon"), kSeats, why);
    if (!napoleon) return std::nullopt;
    const auto adjutant = lookUp(a, QStringLiteral("--adjutant"), kAdjutants, why);
    if (!adjutant) return std::nullopt;
    c.trump = *trump;
    c.bidText = *bid;
    c.napoleon = *napoleon;
    c.adjutant = *adjutant;
    return c;
}

int fromText(const Arguments& a) {
    if (a.files.size() != 2) return usage(QStringLiteral("入力と出力のファイルを一つずつ指定してください"));
    QString why;
    // The contract is checked before the input is read, so argument mistakes are reported before
    // any file problem.
    const std::optional<TextContract> contract = contractOf(a, &why);
    if (!contract) return usage(why);
    FileReadError readError = FileReadError::None;
    const std::optional<QString> text = readText(a.files[0], &readError);
    // A file that is too large gets its own message; every other failure gets the encoding hint.
    if (readError == FileReadError::TooLarge) return error(a.files[0] + QStringLiteral(": ") + fileTooLargeText());
    if (!text) return error(a.files[0] + QStringLiteral(": 読み込めません（Shift_JIS か UTF-8 のテキストを指定してください）"));
    const ConvertOutcome outcome = WriteRecordFromText(*text, *contract, a.files[1], a.force);
    switch (outcome.result) {
    case ConvertResult::Written: say(stdout, outcome.message); return 0;
    case ConvertResult::Declined:
    case ConvertResult::Refused:
        return error(a.files[1] + QStringLiteral(": ファイルは既に存在します（置き換えるには --force）"));
    case ConvertResult::Failed:
        // Names both files, because the failure may come from parsing the input or from writing
        // the output.
        return error(a.files[0] + QStringLiteral(" → ") + a.files[1] + QStringLiteral(": ") + outcome.message);
    }
    return kFailure;
}

// Takes exactly one file, with no valued options and no --force.
int check(const Arguments& a) {
    if (a.files.size() != 1 || !a.options.empty() || a.force)
        return usage(QStringLiteral("調べるファイルを一つ指定してください"));
    const std::optional<NpfRecord> r = loadRecord(a.files[0]);
    if (!r) return kFailure;
    const QStringList text = FuToText(*r).split(QLatin1Char('\n'));
    // Full-width letters indexed by r->napoleon, which must be 0 to 4.
    static const QString kSeats[5] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
    say(stdout, a.files[0] + QStringLiteral(": ナポレオン譜として読み込めます"));
    say(stdout, QStringLiteral("宣言：") + text[0]);
    say(stdout, QStringLiteral("ナポレオン：") + kSeats[r->napoleon]);
    say(stdout, FuHasYamafuda(*r) ? text[1] : QStringLiteral("山札：（記録なし）"));
    say(stdout, text[2]);
    say(stdout, QStringLiteral("役：") + text[4]);
    for (int t = 0; t < 10; ++t)
        say(stdout, QStringLiteral("%1巡目：").arg(t + 1, 2) + trickLineText(*r, t));
    return 0;
}

}  // namespace

// --help and --version are handled before parsing, so nothing else needs to be valid. Arguments
// are parsed before the command is matched, which means a bad option is reported even for an
// unknown command.
int main(int argc, char** argv) {
    if (argc < 2) return usage(QStringLiteral("コマンドを指定してください"));
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    if (command == QLatin1String("--version")) return printVersion("tarvello-convert");
    QString why;
    const std::optional<Arguments> a = parseArguments(argc, argv, &why);
    if (!a) return usage(why);
    if (command == QLatin1String("to-text")) return toForm(*a, TextForm::Text);
    if (command == QLatin1String("to-html")) return toForm(*a, TextForm::Html);
    if (command == QLatin1String("from-text")) return fromText(*a);
    if (command == QLatin1String("check")) return check(*a);
    return usage(QStringLiteral("知らないコマンドです: ") + command);
}
