// tarvello-sim: plays complete all-computer games through the game window's
// own events and reports how they went.
//
//   tarvello-sim [--games N] [--seed S] [--rules FILE] [--records DIR] [--time HH:MM:SS]
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTime>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/adjutant.h"
#include "core/game_checks.h"
#include "core/game_state.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "settings/config_file.h"
#include "tarvello_version.h"

using namespace tarvello;

namespace {

struct Options {
    long games = 1000;
    bool seeded = false;
    uint32_t seed = UniformSource::kDefaultSeed;
    QString rules;
    QString records;
    std::string time;
};

const char* const kUsageText =
    "usage: tarvello-sim [--games N] [--seed S] [--rules FILE] [--records DIR] [--time HH:MM:SS]\n"
    "Plays N all-computer games (1000 unless told) and prints how they went.\n"
    "  --games N          number of games\n"
    "  --seed S           seed of the random source, for a repeatable run\n"
    "  --rules FILE       rule options from a config.dat (default: the standard rules)\n"
    "  --records DIR      save every game as a record (.npf) in DIR\n"
    "  --time HH:MM:SS    the time of day the deal mixes in\n"
    "  --help, --version  this text, or the version\n";

[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr, "tarvello-sim: %s\n", problem);
    std::fputs(kUsageText, stderr);
    std::exit(2);
}

bool parseWhole(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

bool isTimeText(const std::string& t) {
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (t[i] < '0' || t[i] > '9') return false;
    return (t[0] - '0') * 10 + (t[1] - '0') < 24 && t[3] < '6' && t[6] < '6';
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsageText, stdout);
            std::exit(0);
        }
        if (arg == "--version") std::exit(printVersion("tarvello-sim"));
        if (i + 1 >= argc) usage(("missing value after " + arg).c_str());
        const char* value = argv[++i];
        long long n = 0;
        if (arg == "--games") {
            if (!parseWhole(value, 1, 100000000, n)) usage("--games needs a whole number from 1 to 100000000");
            o.games = static_cast<long>(n);
        } else if (arg == "--seed") {
            if (!parseWhole(value, 0, 4294967295LL, n)) usage("--seed needs a whole number from 0 to 4294967295");
            o.seeded = true;
            o.seed = static_cast<uint32_t>(n);
        } else if (arg == "--rules") {
            o.rules = QString::fromLocal8Bit(value);
        } else if (arg == "--records") {
            o.records = QString::fromLocal8Bit(value);
        } else if (arg == "--time") {
            o.time = value;
            if (!isTimeText(o.time)) usage("--time needs a time of day as HH:MM:SS");
        } else {
            usage(("unknown option " + arg).c_str());
        }
    }
    return o;
}

// The rule options' defaults, with nobody at the table.
void defaultRules(GameState& s) {
    static constexpr int16_t kDefaults[15] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 0, 500, 0, 0};
    for (int i = 0; i < 15; ++i) s.intRule[i] = kDefaults[i];
    s.intInterval = 500;
    s.strConfig[0] = "ルル＝ララ";
}

struct Tally {
    long games = 0;
    long napoleonWins = 0;
    long bidTotal = 0;
    long solo = 0;
    long redeals = 0;
    long wonByBid[22][2] = {};  // [count][0 games, 1 Napoleon-side wins]
    long bySeat[5][2] = {};
    long byTrump[6] = {};
    std::map<std::string, long> adjutantCards;
};

void note(Tally& t, const GameState& s) {
    ++t.games;
    t.redeals += s.redealCount;
    const bool won = s.view.centreMessage == "ナポレオン軍の勝利";
    t.napoleonWins += won;
    t.bidTotal += s.intSengenMaisu;
    const int bid = s.intSengenMaisu >= 0 && s.intSengenMaisu <= 21 ? s.intSengenMaisu : 21;
    ++t.wonByBid[bid][0];
    t.wonByBid[bid][1] += won;
    if (s.intNapoleon >= 0 && s.intNapoleon < 5) {
        ++t.bySeat[s.intNapoleon][0];
        t.bySeat[s.intNapoleon][1] += won;
        if (s.intYakusyoku[s.intNapoleon] % 3 == 2 && s.intYakusyoku[s.intNapoleon] != kNapoleonRole) ++t.solo;
    }
    if (s.intSengenSuit >= 0 && s.intSengenSuit <= 5) ++t.byTrump[s.intSengenSuit];
    ++t.adjutantCards[adjutantName(s.intFukukanCard, s.intSengenSuit)];
}

double percent(long part, long whole) { return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / whole; }

void printSummary(const Tally& t, long failedGames) {
    static constexpr const char* kNames[5] = {"ルル＝ララ", "モグタ", "ドルメ", "ぷにこ", "クロボウ"};
    std::printf("games: %ld\n", t.games);
    std::printf("Napoleon side won: %ld (%.1f%%)\n", t.napoleonWins, percent(t.napoleonWins, t.games));
    std::printf("by bid count:\n");
    for (int c = 0; c <= 21; ++c)
        if (t.wonByBid[c][0] != 0)
            std::printf("  %2d: %ld games, %ld won (%.1f%%)\n", c, t.wonByBid[c][0], t.wonByBid[c][1],
                        percent(t.wonByBid[c][1], t.wonByBid[c][0]));
    std::printf("by character as Napoleon:\n");
    for (int seat = 0; seat < 5; ++seat)
        std::printf("  %d %s: %ld games, %ld won (%.1f%%)\n", seat, kNames[seat], t.bySeat[seat][0], t.bySeat[seat][1],
                    percent(t.bySeat[seat][1], t.bySeat[seat][0]));
    std::printf("contracts by trump:");
    for (int suit : {0, 1, 2, 3, 5}) std::printf(" %s %ld", std::string(suitName(suit)).c_str(), t.byTrump[suit]);
    std::printf("\n");
    std::printf("solo Napoleon games: %ld (%.1f%%)\n", t.solo, percent(t.solo, t.games));
    std::printf("adjutant cards chosen:\n");
    for (const auto& [name, n] : t.adjutantCards) std::printf("  %s: %ld\n", name.c_str(), n);
    std::printf("average bid: %.2f\n", t.games == 0 ? 0.0 : static_cast<double>(t.bidTotal) / t.games);
    std::printf("redeals: %ld\n", t.redeals);
    std::printf("games with a failed check: %ld\n", failedGames);
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    GameState s;
    if (o.seeded) s.random = UniformSource(o.seed);
    s.strTimeText = o.time.empty() ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString() : o.time;
    MenuReset(s);
    defaultRules(s);
    if (!o.rules.isEmpty()) {
        if (!QFileInfo::exists(o.rules)) usage(("no rules file " + o.rules.toStdString()).c_str());
        if (ReadConfigFile(o.rules).tooLarge) usage(("the rules file " + o.rules.toStdString() + " is too large").c_str());
        LoadConfigForGame(s, o.rules);
        s.intRule[11] = 0;
    }
    if (!o.records.isEmpty() && !QDir().mkpath(o.records)) usage(("cannot make the folder " + o.records.toStdString()).c_str());

    Tally tally;
    long failedGames = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (long g = 1; g <= o.games; ++g) {
        if (g > 1) NextGameReset(s);
        CheckingHost host(s);
        const bool finished = playWholeGame(s, host);
        std::vector<std::string> failures = std::move(host.failures);
        if (finished) {
            for (auto& f : checkFinishedGame(s)) failures.push_back(std::move(f));
            // Each record written is read back and written again, byte for byte.
            if (!o.records.isEmpty()) {
                const QString path = QDir(o.records).filePath(QStringLiteral("%1.npf").arg(g, 6, 10, QLatin1Char('0')));
                std::string trip = checkRecordRoundTrip(s, path);
                if (!trip.empty()) failures.push_back(std::move(trip));
            }
        } else {
            failures.push_back("the game did not finish");
        }
        if (!failures.empty()) {
            if (failedGames < 10)
                for (const auto& f : failures) std::fprintf(stderr, "game %ld: %s\n", g, f.c_str());
            ++failedGames;
        }
        note(tally, s);
        // What the record window does on "次の試合" at the end of a game.
        ++s.intGameCount;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The figure is the processor time of this one core: on a busy machine
    // the wall clock also counts the time other programs had.
    const double seconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    printSummary(tally, failedGames);
    std::printf("wall-clock time: %.3f s\n", wall);
    std::printf("%ld games, %.3f s, %.0f games/s\n", tally.games, seconds, seconds > 0 ? tally.games / seconds : 0.0);
    return failedGames == 0 ? 0 : 1;
}
