// tarvello-net: a seat at a network table with no window, played by the
// computer players exactly as the host plays a computer seat. It hosts a
// table or joins one over the same sockets and messages as the network
// window, so windows and headless seats play together in any mix.
//
//   tarvello-net host [--port P] [--name NAME] [--clients K] [--wait SECONDS] [--games N]
//                     [--rules config.dat] [--copies C] [--pace F] [--transcript FILE] [--listen ADDRESS]
//   tarvello-net join ADDRESS [--port P] [--name NAME] [--games N] [--pace F] [--transcript FILE]
//                     [--wait SECONDS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cards.h"
#include "net/net_record.h"
#include "net/socket_qt.h"
#include "settings/config_file.h"
#include "tarvello_version.h"

using namespace tarvello;
using namespace tarvello::net;

namespace {

// Plays one seat of a network table with no window. parseOptions turns argv into Options and exits
// by itself on help, version or usage errors. main builds the 20-entry rule array from standard
// defaults or a config.dat, and a Seat then drives one NetSession through a SocketAdapter.
// Seat::start hosts or joins once the event loop runs; after that, every adapter change schedules
// check, which reports finished games, decides when the host deals, and notices a client being
// seated or the table closing. The run ends through finish or fail, which set done_ and leave the
// loop with status 0 or 1.
const char* const kUsageText =
    "usage: tarvello-net host [options]      open a table and play its games\n"
    "       tarvello-net join ADDRESS [options]  take a seat at a table\n"
    "Plays a seat of a network game with the computer players.\n"
    "  --port P           the table's first port (8000; the table uses P..P+3)\n"
    "  --name NAME        the name shown for this seat\n"
    "  --games N          games to play (host: 1; join: until the table closes)\n"
    "  --pace F           pauses and animations times F (1 as at the table, 0 none)\n"
    "  --transcript FILE  every message sent and received, one JSON object a line\n"
    "host only:\n"
    "  --clients K        wait for K players to join (0..4, default 0)\n"
    "  --wait SECONDS     ...but no longer than this (default 60)\n"
    "  --rules FILE       rule options from a config.dat (default: the standard rules)\n"
    "  --copies C         copies of each broadcast: 1, 2, 3, 5, 7 or 10 (default 5)\n"
    "  --listen ADDRESS   listen on this address only (default: every interface)\n"
    "join only:\n"
    "  --wait SECONDS     give up when no seat is found in this time (default 30)\n"
    "  --help, --version  this text, or the version\n"
    "Exit status: 0 when the games were played, 1 when the port is in use, the\n"
    "host cannot be reached or the table closes early, 2 for a usage error.\n";

// waitSeconds and games start at -1, meaning "not given", and parseOptions fills them in by role.
// An empty port is passed on as it is.
struct Options {
    bool host = true;
    QString address;
    QString port;
    QString name;
    int clients = 0;
    int waitSeconds = -1;
    int games = -1;
    QString rules;
    int copies = 5;
    double pace = 1.0;
    QString transcript;
    QString listen;
};

// Exits with status 2 on the spot, so callers need no return after it.
[[noreturn]] void usage(const std::string& problem) {
    std::fprintf(stderr, "tarvello-net: %s\n", problem.c_str());
    std::fputs(kUsageText, stderr);
    std::exit(2);
}

// Parses base 10, with the whole string required to be a number: "5x" and "" fail, errno catches
// overflow, and the range is inclusive. value is left untouched on failure.
bool parseWhole(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

Options parseOptions(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsageText, stdout);
        std::exit(0);
    }
    if (argc >= 2 && !std::strcmp(argv[1], "--version")) std::exit(printVersion("tarvello-net"));
    if (argc < 2) usage("say host or join");
    Options o;
    int i = 2;
    if (!std::strcmp(argv[1], "join")) {
        o.host = false;
        // The address must not start with '-', so an option cannot be mistaken for it.
        if (argc < 3 || argv[2][0] == '-') usage("join needs the host's address");
        o.address = QString::fromLocal8Bit(argv[2]);
        i = 3;
    } else if (std::strcmp(argv[1], "host") != 0) {
        usage(std::string("unknown command ") + argv[1]);
    }
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an option at the end is an error even when it is unknown.
        // The loop advances two arguments each round.
        if (i + 1 >= argc) usage("missing value after " + arg);
        const char* value = argv[++i];
        long n = 0;
        // The role was settled from argv[1] before the loop, so host-only options can be refused
        // as they appear.
        const auto hostOnly = [&] {
            if (!o.host) usage(arg + " is for the host");
        };
        if (arg == "--port") {
            // basePortOf accepts ports up to 65532, so P+3 stays a valid port. The port is kept as
            // text.
            if (!basePortOf(QString::fromLocal8Bit(value))) usage("--port needs a port from 1 to 65532");
            o.port = QString::fromLocal8Bit(value);
        } else if (arg == "--name") {
            o.name = QString::fromLocal8Bit(value);
            if (o.name.isEmpty()) usage("--name needs a name");
        } else if (arg == "--games") {
            if (!parseWhole(value, 1, 1000000, n)) usage("--games needs a whole number from 1");
            o.games = static_cast<int>(n);
        } else if (arg == "--pace") {
            char* end = nullptr;
            o.pace = std::strtod(value, &end);
            // The negated range test also rejects NaN.
            if (end == value || *end != '\0' || !(o.pace >= 0 && o.pace <= 100)) usage("--pace needs a number from 0 to 100");
        } else if (arg == "--transcript") {
            o.transcript = QString::fromLocal8Bit(value);
        } else if (arg == "--wait") {
            if (!parseWhole(value, 0, 86400, n)) usage("--wait needs seconds from 0 to 86400");
            o.waitSeconds = static_cast<int>(n);
        } else if (arg == "--clients") {
            hostOnly();
            if (!parseWhole(value, 0, 4, n)) usage("--clients needs 0 to 4");
            o.clients = static_cast<int>(n);
        } else if (arg == "--rules") {
            hostOnly();
            o.rules = QString::fromLocal8Bit(value);
        } else if (arg == "--copies") {
            hostOnly();
            // The value must be in 1..10 and must also appear in kSetTimesChoices; 4 passes the
            // range but is still refused.
            if (!parseWhole(value, 1, 10, n) ||
                std::find(std::begin(kSetTimesChoices), std::end(kSetTimesChoices), n) == std::end(kSetTimesChoices))
                usage("--copies needs 1, 2, 3, 5, 7 or 10");
            o.copies = static_cast<int>(n);
        } else if (arg == "--listen") {
            hostOnly();
            o.listen = QString::fromLocal8Bit(value);
        } else {
            usage("unknown option " + arg);
        }
    }
    // Role defaults: the host waits 60 s and plays 1 game, and a joining seat waits 30 s with
    // games 0, which check treats as play until the table closes.
    if (o.name.isEmpty()) o.name = o.host ? QStringLiteral("ホスト") : QStringLiteral("ゲスト");
    if (o.waitSeconds < 0) o.waitSeconds = o.host ? 60 : 30;
    if (o.games < 0) o.games = o.host ? 1 : 0;
    return o;
}

// Fills the first 15 of the 20 entries; the other 5 keep whatever the caller set, which is zero in
// main.
void standardRules(int16_t (&rules)[20]) {
    static constexpr int16_t kDefaults[15] = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 0, 500, 0, 0};
    std::copy(std::begin(kDefaults), std::end(kDefaults), rules);
}

// From the last player seated to the first deal: time for its name, the
// name list and the rules to go round.
constexpr int kSettleMs = 300;

// One seat's run: the sockets, the session, the transcript and the report.
class Seat : public QObject {
public:
    // Sets up the session before any socket is opened. changed schedules check with singleShot(0),
    // so check runs from the event loop after the adapter's signal has returned.
    Seat(const Options& o, const int16_t (&rules)[20]) : o_(o), adapter_(rules) {
        clock_.start();
        NetSession& s = adapter_.session();
        s.state().game.g.strTimeText = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
        s.scheduler().setPace(o.pace);
        s.setComputerPlaysLocalSeat(true);
        s.setSetTimes(o.copies);
        if (!o.listen.isEmpty()) adapter_.setListenAddress(o.listen);
        if (!o.transcript.isEmpty()) openTranscript();
        connect(&adapter_, &SocketAdapter::changed, this, [this] { QTimer::singleShot(0, this, [this] { check(); }); });
    }

    // Starts; the exit status comes through QCoreApplication::exit.
    void start() {
        NetSession& s = adapter_.session();
        if (o_.host) {
            bool ok = false;
            adapter_.act([&](NetSession& n, Tick t) { ok = n.host(o_.name, o_.port, SocketAdapter::localAddress(), t); });
            // Each of the kHostPorts seats must have a listening port; seat n uses basePort + n -
            // 1, so base 8000 with seat 3 unlisted reports port 8002.
            for (int seat = 1; ok && seat <= kHostPorts; ++seat) {
                if (adapter_.listeningPort(seat) == 0) {
                    const int port = s.state().basePort + seat - 1;
                    fail(QStringLiteral("port %1 is in use (or cannot be listened on)").arg(port));
                    return;
                }
            }
            if (!ok) {
                fail(QStringLiteral("cannot open the table"));
                return;
            }
            std::printf("table open on ports %d..%d\n", s.state().basePort, s.state().basePort + kHostPorts - 1);
            // When the wait runs out, waited_ lets play begin with fewer players than --clients.
            QTimer::singleShot(o_.waitSeconds * 1000, this, [this] {
                waited_ = true;
                check();
            });
        } else {
            bool ok = false;
            adapter_.act([&](NetSession& n, Tick t) { ok = n.join(o_.name, o_.address, o_.port, t); });
            if (!ok) {
                fail(QStringLiteral("cannot join"));
                return;
            }
            // Fails only if no seat has been found by then.
            QTimer::singleShot(o_.waitSeconds * 1000, this, [this] {
                if (!seated_) fail(QStringLiteral("the host at %1 cannot be reached").arg(o_.address));
            });
        }
        std::fflush(stdout);
        // An immediate check lets a host with --clients 0 start settling at once.
        check();
    }

private:
    void openTranscript() {
        transcript_.setFileName(o_.transcript);
        // Truncates any earlier transcript, and exits with 2 if the file cannot be opened.
        if (!transcript_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "tarvello-net: cannot write %s\n", qPrintable(o_.transcript));
            std::exit(2);
        }
        adapter_.session().setMessageTap([this](bool sent, int conn, const QString& text) {
            const NetSession& s = adapter_.session();
            QJsonObject line;
            // t is milliseconds since the Seat was constructed.
            line.insert(QStringLiteral("t"), static_cast<qint64>(clock_.elapsed()));
            line.insert(QStringLiteral("dir"), sent ? QStringLiteral("sent") : QStringLiteral("received"));
            // The host's connections are numbered by seat; a client's one
            // connection is its own seat's.
            line.insert(QStringLiteral("seat"), s.state().role == net::Role::Host ? conn : s.state().localSeat());
            line.insert(QStringLiteral("text"), text);
            transcript_.write(QJsonDocument(line).toJson(QJsonDocument::Compact));
            transcript_.write("\n");
        });
    }

    void check() {
        // Timers queued before finish or fail can still call check, and done_ makes those calls do
        // nothing.
        if (done_) return;
        NetSession& s = adapter_.session();
        const NetState& st = s.state();
        while (reported_ < s.gamesFinished()) report(++reported_);
        if (o_.host) {
            // A player counts once its name has arrived: a name runs to the
            // end of what was sent, so nothing may follow it at once.
            int people = 0;
            // A seat counts when bMancom is set and a name has arrived; seats 1 to kSeats - 1 are
            // examined.
            for (int seat = 1; seat < kSeats; ++seat) people += st.bMancom[seat] && !st.names[seat].isEmpty();
            // settling_ starts the settle timer only once, and playing_ turns true after
            // kSettleMs. With --clients 2, this waits for two named players or for the wait to run
            // out.
            if (!playing_ && !settling_ && (people >= o_.clients || waited_)) {
                settling_ = true;
                QTimer::singleShot(kSettleMs, this, [this] {
                    playing_ = true;
                    check();
                });
            }
            if (playing_ && s.gamesFinished() >= o_.games) {
                finish(0);
                return;
            }
            // starting_ keeps a second startGame from being queued while one is pending. The time
            // of the first deal and the pauses up to it are recorded once, so the final report
            // leaves out the wait for players.
            if (playing_ && st.status() == NetStatus::Waiting && !starting_) {
                starting_ = true;
                QTimer::singleShot(0, this, [this] {
                    starting_ = false;
                    if (firstDeal_ < 0) {
                        firstDeal_ = clock_.elapsed();
                        pausedBefore_ = adapter_.session().scheduler().pausedMs();
                    }
                    adapter_.act([](NetSession& n, Tick t) { n.startGame(t); });
                });
            }
            return;
        }
        // A client dates its first deal from the moment the status leaves None and Waiting.
        if (firstDeal_ < 0 && st.status() != NetStatus::None && st.status() != NetStatus::Waiting)
            firstDeal_ = clock_.elapsed();
        if (st.role == net::Role::Client && st.status() != NetStatus::None && !seated_) {
            seated_ = true;
            std::printf("seated at seat %d\n", s.state().localSeat());
            std::fflush(stdout);
        }
        // With games 0 the count never ends the run. The table closing after the seat was seated
        // then counts as success, and for games above 0 it counts as failure.
        if (o_.games > 0 && s.gamesFinished() >= o_.games) {
            finish(0);
        } else if (seated_ && st.role == net::Role::None) {
            if (o_.games > 0) fail(QStringLiteral("the table closed after %1 of %2 games").arg(s.gamesFinished()).arg(o_.games));
            else finish(0);
        }
    }

    void report(int game) {
        const NetSession& s = adapter_.session();
        const auto p = previousGame(s.state().game);
        // Prints nothing when the session has no previous game.
        if (!p) return;
        const NpfRecord& r = p->record;
        const int suit = r.trump;
        std::printf("%d: ナポレオン seat %d, %s%d枚, 副官 %s, ナポレオン軍の役札 %d枚, %s\n", game, r.napoleon,
                    std::string(suitName(suit)).c_str(), r.bid, fukukanText(r.adjutantCard, suit).c_str(),
                    s.lastResult().napoleonSide, s.lastResult().comment.c_str());
        std::fflush(stdout);
        if (transcript_.isOpen()) transcript_.flush();
    }

    void finish(int status) {
        done_ = true;
        const NetSession& s = adapter_.session();
        // The games' own time: from the first deal on, not the wait for
        // the players.
        const double seconds = firstDeal_ < 0 ? 0.0 : (clock_.elapsed() - firstDeal_) / 1000.0;
        if (o_.host)
            std::printf("pauses %.1f s, %.3g games/s\n", (s.scheduler().pausedMs() - pausedBefore_) / 1000.0,
                        seconds > 0 ? s.gamesFinished() / seconds : 0.0);
        std::printf("%d games, %.1f s\n", s.gamesFinished(), seconds);
        std::fflush(stdout);
        if (transcript_.isOpen()) transcript_.flush();
        // A moment for the last messages to leave before the sockets close.
        QTimer::singleShot(200, this, [status] { QCoreApplication::exit(status); });
    }

    // Prints the table's chat log before the reason, and exits with 1 from the event loop.
    void fail(const QString& why) {
        done_ = true;
        // What the table said last tells why.
        for (const QString& line : adapter_.session().state().lChatLog.lines())
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        std::fprintf(stderr, "tarvello-net: %s\n", qPrintable(why));
        if (transcript_.isOpen()) transcript_.flush();
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(1); });
    }

    Options o_;
    SocketAdapter adapter_;
    QElapsedTimer clock_;
    QFile transcript_;
    // Counts the games already reported.
    int reported_ = 0;
    // Stays -1 until the first deal, and finish then reports 0 s.
    qint64 firstDeal_ = -1;
    // The scheduler's paused milliseconds at the first deal; finish subtracts it.
    uint64_t pausedBefore_ = 0;
    bool waited_ = false;
    bool playing_ = false;
    bool settling_ = false;
    bool starting_ = false;
    bool seated_ = false;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Parsed before the application object exists, so help, version and usage errors exit without
    // building it.
    const Options o = parseOptions(argc, argv);
    QCoreApplication app(argc, argv);
    int16_t rules[20] = {};
    standardRules(rules);
    if (!o.rules.isEmpty()) {
        if (!QFileInfo(o.rules).isFile()) usage("cannot read the rules file " + o.rules.toStdString());
        GameState s;
        LoadConfigForGame(s, o.rules);
        // The rules file's intRule values replace the defaults.
        std::copy(std::begin(s.intRule), std::end(s.intRule), rules);
    }
    Seat seat(o, rules);
    // start waits until app.exec is running the loop, so any exit it asks for through a timer ends
    // exec with that status.
    QTimer::singleShot(0, &seat, [&seat] { seat.start(); });
    return app.exec();
}
