/*
 * Turns the command line into StartOptions and keeps only the first problem it finds. It also
 * offers a raw argv check for --help and --version, and the usage text.
 */
#include "settings/start_options.h"

#include <cstring>

namespace tarvello {

StartOptions parseStartOptions(const QStringList& args) {
    StartOptions o;
    // The loop stops at the first problem, so later arguments are not looked at. A help flag does
    // not end the scan, so "-h --foo" still leaves problem set.
    for (qsizetype i = 0; i < args.size() && o.problem.isEmpty(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.help = true;
        } else if (arg == QLatin1String("--version")) {
            o.version = true;
        } else if (arg == QLatin1String("--data") || arg == QLatin1String("--quit-after")) {
            if (i + 1 >= args.size()) {
                o.problem = arg + QStringLiteral(" に値がありません");
                break;
            }
            // The next argument is always taken as the value, even if it starts with '-', so
            // "--data -x" uses "-x" as the folder.
            const QString value = args[++i];
            if (arg == QLatin1String("--quit-after")) {
                bool ok = false;
                const int ms = value.toInt(&ok);
                // toInt fails on "abc" or "1.5", and 0 and negative values are refused as well.
                if (!ok || ms < 1) o.problem = QStringLiteral("--quit-after にはミリ秒を正の整数で指定してください");
                else o.quitAfterMs = ms;
            } else if (value.isEmpty()) {
                o.problem = QStringLiteral("--data にフォルダを指定してください");
            } else if (!o.dataFolder.isEmpty()) {
                o.problem = QStringLiteral("フォルダは一つだけ指定してください");
            } else {
                o.dataFolder = value;
            }
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            o.problem = QStringLiteral("知らないオプションです: ") + arg;
        } else if (!o.dataFolder.isEmpty()) {
            o.problem = QStringLiteral("フォルダは一つだけ指定してください");
        } else if (!arg.isEmpty()) {
            o.dataFolder = arg;
        }
    }
    return o;
}

// Starts at 1 to skip the program name, and does not pair options with their values. So "--data
// --help" counts as asking for help here, although parseStartOptions would take "--help" as the
// folder.
bool asksHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--version"))
            return true;
    return false;
}

QString startUsageText() {
    return QStringLiteral(
        "使い方: tarvello [--data フォルダ | フォルダ]\n"
        "ナポレオンのカードゲームを始めます。\n"
        "\n"
        "設定 (config.dat)、成績 (seiseki.dat, Nseiseki.dat)、プログラムの設定\n"
        "(tarvello.ini) は指定したフォルダに置きます。指定しなければ利用者ごとの\n"
        "データフォルダ (~/.local/share/Tarvello など) を使い、初回に作ります。\n"
        "\n"
        "  --data フォルダ  このフォルダにファイルを置く\n"
        "  -h, --help       この説明を表示して終わる\n"
        "  --version        版を表示して終わる\n");
}

}  // namespace tarvello
