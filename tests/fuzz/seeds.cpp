// fuzz-seeds DIR: the seed corpus and the dictionaries of the fuzz targets,
// made with the project's own writers so every seed is a file the game
// itself would write: records of games played by the engine, their text
// forms, settings and results lines, and network messages of every kind.
// DIR/<target>/ holds the seeds of a target, DIR/<target>.dict its symbols.
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/text_file.h"
#include "net/protocol.h"
#include "records/npf_file.h"
#include "records/text_form.h"
#include "settings/config_file.h"
#include "settings/results.h"
#include "support/random_games.h"

using namespace tarvello;

namespace {

QDir g_root;
bool g_ok = true;

void seed(const char* target, const QString& name, const QByteArray& bytes) {
    g_root.mkpath(QString::fromLatin1(target));
    g_ok = writeFileAtomic(g_root.filePath(QString::fromLatin1(target) + QLatin1Char('/') + name), bytes) && g_ok;
}

// libFuzzer's dictionary form: one quoted entry a line, bytes beyond plain
// letters and digits escaped.
void dictionary(const char* target, const std::vector<QByteArray>& symbols) {
    QByteArray text;
    for (const QByteArray& symbol : symbols) {
        text += '"';
        for (const char c : symbol) {
            const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            text += plain ? QByteArray(1, c) : "\\x" + QByteArray::number(uint8_t(c), 16).rightJustified(2, '0');
        }
        text += "\"\n";
    }
    g_ok = writeFileAtomic(g_root.filePath(QString::fromLatin1(target) + ".dict"), text) && g_ok;
}

std::vector<QByteArray> encoded(const QString& symbols, QByteArray (*encode)(const QString&)) {
    std::vector<QByteArray> out;
    for (const QChar c : symbols) out.push_back(encode(QString(c)));
    return out;
}

QByteArray utf8(const QString& s) { return s.toUtf8(); }

const std::vector<QByteArray> kNumberSymbols = {",", "\r\n", "\n", " ", "\t", ".", "-", "+", "0", "52",
                                                "55", "80", "99", "-9", "0.5", "2.5", "32767", "-32768",
                                                "0.000000000000000000001"};

void records() {
    testing::RandomGames games;
    games.games = 6;
    games.seed = 14;
    games.recordDir = g_root.filePath("npf");
    g_root.mkpath("npf");
    const testing::RandomGamesReport report = testing::playRandomGames(games);
    g_ok = g_ok && report.failedGames == 0;
    dictionary("npf", kNumberSymbols);

    // The text forms of the same games, whole and as the trick part alone;
    // the first byte is the contract the fuzz target reads.
    const QString textSymbols = QStringLiteral("★◇▽▲cdhsクダハスｸﾀﾊｽ0０TＴJＪQＱKＫAＡ23456789２３４５６７８９j*◎○☆枚山札捨\n");
    dictionary("text_sjis", encoded(textSymbols, &toShiftJis));
    dictionary("text_utf8", encoded(textSymbols, &utf8));
    for (int g = 1; g <= games.games; ++g) {
        const std::optional<NpfRecord> r = readNpf(QDir(games.recordDir).filePath(QStringLiteral("%1.npf").arg(g)));
        if (!r) {
            g_ok = false;
            continue;
        }
        const QString whole = FuToText(*r);
        const QString tricks = whole.split(QLatin1Char('\n')).mid(4, 11).join(QLatin1Char('\n'));
        const QByteArray contract(1, char(g * 37));
        seed("text_sjis", QStringLiteral("whole%1").arg(g), contract + toShiftJis(whole));
        seed("text_sjis", QStringLiteral("tricks%1").arg(g), contract + toShiftJis(tricks));
        seed("text_utf8", QStringLiteral("whole%1").arg(g), contract + whole.toUtf8());
        seed("text_utf8", QStringLiteral("tricks%1").arg(g), contract + tricks.toUtf8());
        seed("number_fields", QStringLiteral("record%1").arg(g), QByteArray(1, char(kNpfValueCount)) + npfBytes(*r));
    }
}

void settings() {
    const std::array<double, kConfigFields - 1> defaults = {0, 0, 0, 0, 100, 100, 75, 75, 5, 10, 100, 1, 500, 0, 0};
    std::array<double, kConfigFields - 1> other = {1, 1, 1, 1, 7.5, -3, 0, 250, 5, 10, 100, 5, 250, 3, 1};
    seed("config", "defaults", toShiftJis(FormatConfigLine(kDefaultPlayerName, defaults) + "\r\n"));
    seed("config", "other", toShiftJis(FormatConfigLine(QStringLiteral("ナポ,レオン 1"), other) + "\r\n"));
    std::vector<QByteArray> symbols = kNumberSymbols;
    for (const char* s : {"\"", "e", "E", "e-", "e+", "1e-400", "500", "250", "750"}) symbols.push_back(s);
    symbols.push_back(toShiftJis(kDefaultPlayerName));
    dictionary("config", symbols);

    Seiseki counters;
    for (int k = 0; k < kSeisekiCount; ++k) counters[k] = static_cast<int16_t>(k * 7);
    seed("results", "counters", seisekiBytes(counters));
    for (auto& c : counters) c = 0;
    seed("results", "zeros", seisekiBytes(counters));
    seed("results", "short", "3,1,0,40\r\n");
    dictionary("results", kNumberSymbols);

    seed("number_fields", "mixed", "\x05 1 ,2.5\r\n-3,,+4\t,0.5");
    dictionary("number_fields", kNumberSymbols);
}

void network() {
    using namespace net;
    DealMsg deal;
    for (int i = 0; i < kDealCards; ++i) deal.haifuJun[i] = static_cast<int16_t>((i * 19) % kDealCards);
    NameListMsg names;
    names.names = {QStringLiteral("ルル＝ララ"), QStringLiteral("モグタ"), QStringLiteral("ドルメ"),
                   QStringLiteral("ぷにこ"), QStringLiteral("クロボウ")};
    RulesMsg rules;
    for (const RuleField& f : kRuleFields) rules.rule[f.index] = f.lowest;
    const std::vector<ToClient> toClient = {SeatedMsg{}, names, rules, deal, BidMsg{2, 13}, AdjutantMsg{51},
                                            DiscardsMsg{{3, 17, 40}}, PlayMsg{4, 1, 54}, DropMsg{3}};
    const std::vector<ToHost> toHost = {NameMsg{QStringLiteral("ぷにこ")}, BidMsg{1, kPass}, AdjutantMsg{52},
                                        DiscardsMsg{{0, 1, 2}}, PlayMsg{0, 2, 12}};
    // What one connection sends in a game, then everything at once. The
    // last byte, zero, asks for no cuts (the target reads its cuts from the
    // end of the input).
    QByteArray all;
    int n = 0;
    for (const ToClient& m : toClient) {
        const QByteArray bytes = toShiftJis(encode(m));
        seed("net_stream", QStringLiteral("client%1").arg(n++), bytes + '\0');
        all += bytes;
    }
    for (const ToHost& m : toHost) {
        const QByteArray bytes = toShiftJis(encode(m));
        seed("net_stream", QStringLiteral("host%1").arg(n++), bytes + '\0');
        all += bytes;
    }
    seed("net_stream", "chat", toShiftJis(encode(ChatMsg{2, QStringLiteral("よろしく")})) + '\0');
    seed("net_stream", "all", all + '\0');

    QString symbols;
    for (const char16_t h : {kSeatedHeader, kNameHeader, kRulesHeader, kDealHeader, kBidHeader, kAdjutantHeader,
                             kDiscardsHeader, kPlayHeader, kChatHeader, kDropHeader})
        symbols += QChar(h);
    for (const char16_t d : kNameDelimiters) symbols += QChar(d);
    symbols += QChar(kDelimiterStandIn);
    std::vector<QByteArray> dict = encoded(symbols, &toShiftJis);
    for (const char* s : {"10", "62", "65", "100", "1000", "0", "4"}) dict.push_back(s);
    dictionary("net_stream", dict);

    // The host's session. The target takes every value from the end of its
    // input: the two rule options, which seats are people, then for each
    // event a seat, the kind of event and what it needs. A table of
    // computers alone playing three games, and one of four people who each
    // make their proper move when it is awaited.
    const auto input = [](std::vector<uint8_t> taken) {
        std::reverse(taken.begin(), taken.end());
        return QByteArray(reinterpret_cast<const char*>(taken.data()), qsizetype(taken.size()));
    };
    const std::vector<uint8_t> start = {0, 3}, wait = {0, 0, 0x0b, 0xb8}, move = {0, 4};
    std::vector<uint8_t> computers = {0, 0, 0};
    for (int game = 0; game < 3; ++game) {
        computers.insert(computers.end(), start.begin(), start.end());
        for (int k = 0; k < 40; ++k) computers.insert(computers.end(), wait.begin(), wait.end());
    }
    std::vector<uint8_t> people = {0, 0, 0x1e};
    people.insert(people.end(), start.begin(), start.end());
    for (int k = 0; k < 150; ++k) {
        people.insert(people.end(), wait.begin(), wait.end());
        people.insert(people.end(), move.begin(), move.end());
    }
    seed("net_host", "computers", input(computers));
    seed("net_host", "people", input(people));
    dictionary("net_host", {QByteArray(1, '\0'), QByteArray(1, '\x03'), QByteArray(1, '\x05')});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds DIR\n");
        return 2;
    }
    g_root = QDir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(g_root.path())) return 1;
    records();
    settings();
    network();
    if (!g_ok) std::fprintf(stderr, "fuzz-seeds: could not write every seed\n");
    return g_ok ? 0 : 1;
}
