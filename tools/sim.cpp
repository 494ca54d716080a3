// tarvello-sim: plays complete all-computer games through the game window's
// own events and reports how they went.
//
//   tarvello-sim [--games N] [--seed S] [--rules FILE] [--records DIR] [--time HH:MM:SS]
//                [--strong SEATS] [--playouts N] [--jobs N]
//
// Every game starts from a state of its own, seeded from the run's seed and
// its number, so a run gives the same figures on any number of threads.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTime>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/adjutant.h"
#include "core/game_checks.h"
#include "core/game_state.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "core/win_rate.h"
#include "cpu/search_random.h"
#include "cpu/strong_player.h"
#include "settings/config_file.h"
#include "tarvello_version.h"

using namespace tarvello;

namespace {

// Defaults for options not given; strong has one flag per seat, all off.
struct Options {
    long games = 1000;
    uint32_t seed = UniformSource::kDefaultSeed;
    QString rules;
    QString records;
    std::string time;
    bool strong[5] = {};
    int playouts = StrongOptions::kDefaultPlayouts;
    int jobs = 1;
};

const char* const kUsageText =
    "usage: tarvello-sim [--games N] [--seed S] [--rules FILE] [--records DIR] [--time HH:MM:SS]\n"
    "                    [--strong SEATS] [--playouts N] [--jobs N]\n"
    "Plays N all-computer games (1000 unless told) and prints how they went.\n"
    "  --games N          number of games\n"
    "  --seed S           seed of the random source, for a repeatable run\n"
    "  --rules FILE       rule options from a config.dat (default: the standard rules)\n"
    "  --records DIR      save every game as a record (.npf) in DIR\n"
    "  --time HH:MM:SS    the time of day the deal mixes in\n"
    "  --strong SEATS     seats played at the strong level, e.g. 0 or 0,2\n"
    "  --playouts N       the strong level's work per decision, in whole games played out\n"
    "  --jobs N           play on N threads (the figures do not change)\n"
    "  --help, --version  this text, or the version\n";

// Prints the problem and the usage text to stderr and ends the program with status 2.
[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr, "tarvello-sim: %s\n", problem);
    std::fputs(kUsageText, stderr);
    std::exit(2);
}

// Reads a base-10 whole number that must fill the whole text and lie in [low, high]. errno catches
// overflow, end == text an empty text and *end trailing characters such as "12x". strtoll skips
// leading spaces and takes a sign, so " +5" passes. On failure value is left alone.
bool parseWhole(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

// "0", "0,2", "0,1,2,3,4": each seat once at most.
bool parseSeats(const char* text, bool (&seats)[5]) {
    bool any = false;
    for (const char* p = text; *p != '\0';) {
        if (*p < '0' || *p > '4' || seats[*p - '0']) return false;
        seats[*p - '0'] = any = true;
        ++p;
        if (*p == ',') {
            ++p;
            if (*p == '\0') return false;
        } else if (*p != '\0') {
            return false;
        }
    }
    return any;
}

// Hours 00 to 23, minutes and seconds 00 to 59: "23:59:59" passes, while "24:00:00" and "12:60:00"
// fail.
bool isTimeText(const std::string& t) {
    if (t.size() != 8 || t[2] != ':' || t[5] != ':') return false;
    for (int i : {0, 1, 3, 4, 6, 7})
        if (t[i] < '0' || t[i] > '9') return false;
    return (t[0] - '0') * 10 + (t[1] - '0') < 24 && t[3] < '6' && t[6] < '6';
}

// Help and version end the program wherever they stand; every other option takes the next argument
// as its value. A repeated option overrides the earlier one, except --strong, which adds seats.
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
            o.seed = static_cast<uint32_t>(n);
        } else if (arg == "--rules") {
            o.rules = QString::fromLocal8Bit(value);
        } else if (arg == "--records") {
            o.records = QString::fromLocal8Bit(value);
        } else if (arg == "--time") {
            o.time = value;
            if (!isTimeText(o.time)) usage("--time needs a time of day as HH:MM:SS");
        } else if (arg == "--strong") {
            if (!parseSeats(value, o.strong)) usage("--strong needs seats 0 to 4 separated by commas, e.g. 0,2");
        } else if (arg == "--playouts") {
            if (!parseWhole(value, 1, 10000000, n)) usage("--playouts needs a whole number from 1 to 10000000");
            o.playouts = static_cast<int>(n);
        } else if (arg == "--jobs") {
            if (!parseWhole(value, 1, 64, n)) usage("--jobs needs a whole number from 1 to 64");
            o.jobs = static_cast<int>(n);
        } else {
            usage(("unknown option " + arg).c_str());
        }
    }
    return o;
}

// What the report needs of one finished game.
struct GameResult {
    bool finished = false;
    std::vector<std::string> failures;
    bool won = false;  // the Napoleon's side
    int redeals = 0;
    int bid = 0;
    int napoleon = kNoSeat;
    int trump = 0;
    bool solo = false;
    std::string adjutantCard;
    int side[5] = {};      // 0 allied, 1 adjutant, 2 Napoleon
    long points[5] = {};   // by the scoring points of the rules
};

// A seat's points for the game: its counts of the series table (台札,
// カット, the wins and the complete win) times the rules' points. The
// support points are a rate over a whole series and are left out.
long gamePoints(const GameState& s, int seat) {
    static constexpr int kItemRule[6][2] = {
        {hyoka::kLeads, rule::kLeadPoints},
        {hyoka::kCuts, rule::kCutPoints},
        {hyoka::kNapoleonWins, rule::kNapoleonWinPoints},
        {hyoka::kAdjutantWins, rule::kAdjutantWinPoints},
        {hyoka::kAlliedWins, rule::kAlliedWinPoints},
        {hyoka::kCompleteWins, rule::kCompleteWinPoints},
    };
    long points = 0;
    // With 10 points a lead and 50 a Napoleon win, a seat with two leads and one Napoleon win
    // scores 2·10 + 1·50 = 70.
    for (const auto& [item, pointsRule] : kItemRule)
        points += static_cast<long>(s.intHyoka[seat][item]) * s.intRule[pointsRule];
    return points;
}

GameResult resultOf(const GameState& s) {
    GameResult r;
    // The win is read from the text the game shows in the centre at its end.
    r.won = s.view.centreMessage == "ナポレオン軍の勝利";
    r.redeals = s.redealCount;
    r.bid = s.intSengenMaisu;
    r.napoleon = s.intNapoleon;
    r.trump = s.intSengenSuit;
    // The role is read only for a Napoleon seat from 0 to 4; otherwise solo stays false.
    if (s.intNapoleon >= 0 && s.intNapoleon < 5)
        r.solo = s.intYakusyoku[s.intNapoleon] % 3 == 2 && s.intYakusyoku[s.intNapoleon] != kNapoleonRole;
    r.adjutantCard = adjutantName(s.intFukukanCard, s.intSengenSuit);
    for (int seat = 0; seat < 5; ++seat) {
        r.side[seat] = sideOf(s.intYakusyoku[seat]);
        r.points[seat] = gamePoints(s, seat);
    }
    return r;
}

struct Tally {
    long games = 0;
    long napoleonWins = 0;
    long bidTotal = 0;
    long solo = 0;
    long redeals = 0;
    long wonByBid[22][2] = {};  // [count][0 games, 1 Napoleon-side wins]
    // [seat][0 games as Napoleon, 1 of them won].
    long bySeat[5][2] = {};
    long byTrump[6] = {};
    // A map keeps the card names sorted, so they print in name order.
    std::map<std::string, long> adjutantCards;
    long byRole[5][3][2] = {};  // [seat][side][0 games, 1 won]
    long points[5] = {};
};

void note(Tally& t, const GameResult& r) {
    ++t.games;
    t.redeals += r.redeals;
    t.napoleonWins += r.won;
    t.bidTotal += r.bid;
    // A bid outside 0 to 21 goes in the 21 row. Seat and solo figures count only when the Napoleon
    // is a seat, and a trump outside 0 to 5 is left out.
    const int bid = r.bid >= 0 && r.bid <= 21 ? r.bid : 21;
    ++t.wonByBid[bid][0];
    t.wonByBid[bid][1] += r.won;
    if (isSeat(r.napoleon)) {
        ++t.bySeat[r.napoleon][0];
        t.bySeat[r.napoleon][1] += r.won;
        t.solo += r.solo;
    }
    if (r.trump >= 0 && r.trump <= 5) ++t.byTrump[r.trump];
    ++t.adjutantCards[r.adjutantCard];
    for (int seat = 0; seat < 5; ++seat) {
        const int side = r.side[seat];
        ++t.byRole[seat][side][0];
        // Allied seats, side 0, win when the Napoleon's side loses, and the other sides win when
        // it wins: side 0 with won false gives true, a win.
        t.byRole[seat][side][1] += (side != 0) == r.won;
        t.points[seat] += r.points[seat];
    }
}

// An empty whole gives 0 rather than a division by zero.
double percent(long part, long whole) { return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / whole; }

void printSummary(const Tally& t, long failedGames) {
    static constexpr const char* kNames[5] = {"ルル＝ララ", "モグタ", "ドルメ", "ぷにこ", "クロボウ"};
    std::printf("games: %ld\n", t.games);
    std::printf("Napoleon side won: %ld (%.1f%%)\n", t.napoleonWins, percent(t.napoleonWins, t.games));
    std::printf("by bid count:\n");
    // Only bid counts that occurred get a row.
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
    // Each seat's games by its role, and its side's wins with a 95%
    // confidence interval (Wilson's, printed as its wider side).
    static constexpr const char* kRoles[3] = {"allied", "adjutant", "Napoleon"};
    for (int seat = 0; seat < 5; ++seat) {
        // Roles print Napoleon first, then adjutant, then allied.
        for (int side : {2, 1, 0}) {
            const long n = t.byRole[seat][side][0], won = t.byRole[seat][side][1];
            const WinRate rate = winRate(won, n);
            std::printf("seat %d as %s: %ld games, %ld won (%.1f%% \u00b1%.1f)\n", seat, kRoles[side], n, won, rate.percent,
                        rate.margin());
        }
        std::printf("seat %d points: %.1f a game\n", seat, t.games == 0 ? 0.0 : static_cast<double>(t.points[seat]) / t.games);
    }
    std::printf("games with a failed check: %ld\n", failedGames);
}

// The seed of game g (from 1): the run's seed and the game's number mixed.
uint32_t gameSeed(uint32_t seed, long g) { return static_cast<uint32_t>(mixHash(seed, static_cast<uint64_t>(g)) >> 32); }

// Plays game g from a state of its own; touches nothing shared but its
// own record file.
GameResult playGame(const Options& o, const GameState& settings, long g) {
    // The shared settings are copied into a fresh state, so no two threads share a state.
    auto s = std::make_unique<GameState>(settings);
    s->random = UniformSource(gameSeed(o.seed, g));
    // One strong player, made on first need, serves every strong seat of this game. seatPlayers
    // holds plain pointers to it, so as a local it must outlive playWholeGame.
    std::unique_ptr<StrongPlayer> strong;
    for (int seat = 0; seat < 5; ++seat) {
        if (!o.strong[seat]) continue;
        // No time limit here: the same decisions on any machine and thread.
        if (!strong)
            strong = std::make_unique<StrongPlayer>(
                StrongOptions{.seed = mixHash(o.seed, static_cast<uint64_t>(g)), .playouts = o.playouts, .timeLimitMs = 0});
        s->seatPlayers[seat] = strong.get();
    }
    // Failures the host gathers during play are moved into the result.
    CheckingHost host(*s);
    const bool finished = playWholeGame(*s, host);
    GameResult r = resultOf(*s);
    r.finished = finished;
    r.failures = std::move(host.failures);
    if (finished) {
        for (auto& f : checkFinishedGame(*s)) r.failures.push_back(std::move(f));
        // Each record written is read back and written again, byte for byte.
        if (!o.records.isEmpty()) {
            // The file is named by the game number padded to six digits: game 42 writes
            // 000042.npf, and longer numbers are written in full.
            const QString path = QDir(o.records).filePath(QStringLiteral("%1.npf").arg(g, 6, 10, QLatin1Char('0')));
            std::string trip = checkRecordRoundTrip(*s, path);
            if (!trip.empty()) r.failures.push_back(std::move(trip));
        }
    } else {
        r.failures.push_back("the game did not finish");
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    GameState settings;
    settings.strTimeText =
        o.time.empty() ? QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString() : o.time;
    MenuReset(settings);
    // The standard rules are applied first and a rules file is loaded over them; after loading,
    // the seat rule is reset to 0 whatever the file holds.
    applyDefaultRules(settings, 0);
    if (!o.rules.isEmpty()) {
        // A missing or oversized rules file stops the run with the usage text before any game is
        // played.
        if (!QFileInfo::exists(o.rules)) usage(("no rules file " + o.rules.toStdString()).c_str());
        if (ReadConfigFile(o.rules).tooLarge) usage(("the rules file " + o.rules.toStdString() + " is too large").c_str());
        LoadConfigForGame(settings, o.rules);
        settings.intRule[rule::kSeat] = 0;
    }
    if (!o.records.isEmpty() && !QDir().mkpath(o.records)) usage(("cannot make the folder " + o.records.toStdString()).c_str());
    bool anyStrong = false;
    for (bool strong : o.strong) anyStrong |= strong;
    if (anyStrong) {
        std::printf("strong seats:");
        for (int seat = 0; seat < 5; ++seat)
            if (o.strong[seat]) std::printf(" %d", seat);
        std::printf(" (%d playouts a decision)\n", o.playouts);
    }

    // Each game has its own slot, filled only by the thread that drew its number from next, so the
    // vector needs no lock. The main thread works too, so --jobs N starts N − 1 extra threads.
    std::vector<GameResult> results(static_cast<size_t>(o.games));
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    std::atomic<long> next{1};
    auto worker = [&]() {
        for (long g = next++; g <= o.games; g = next++) results[static_cast<size_t>(g - 1)] = playGame(o, settings, g);
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < o.jobs; ++j) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();

    Tally tally;
    long failedGames = 0;
    // Results are tallied in game order after all threads have joined, so the figures and the
    // failures listed do not depend on the thread count.
    for (long g = 1; g <= o.games; ++g) {
        const GameResult& r = results[static_cast<size_t>(g - 1)];
        if (!r.failures.empty()) {
            // Only the first ten failing games have their failures printed; all of them are
            // counted.
            if (failedGames < 10)
                for (const auto& f : r.failures) std::fprintf(stderr, "game %ld: %s\n", g, f.c_str());
            ++failedGames;
        }
        note(tally, r);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The figure is the processor time of all the threads together: on a
    // busy machine the wall clock also counts the time other programs had.
    const double seconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    printSummary(tally, failedGames);
    std::printf("wall-clock time: %.3f s\n", wall);
    // Games a second come from processor time and show 0 when none was measured; the exit status
    // is 1 if any game failed a check.
    std::printf("%ld games, %.3f s, %.0f games/s\n", tally.games, seconds, seconds > 0 ? tally.games / seconds : 0.0);
    return failedGames == 0 ? 0 : 1;
}
