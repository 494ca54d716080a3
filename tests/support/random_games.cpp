/*
 * Plays the requested number of all-computer games on one GameState seeded once. Failures from the
 * checking host, from the finished-game checks and from the record round trip are gathered per
 * game into a RandomGamesReport.
 */
#include "random_games.h"

#include <QDir>

#include "core/game_checks.h"
#include "core/reset.h"
#include "core/self_play.h"
#include "settings/config_file.h"

namespace tarvello::testing {

void defaultRulesNoHuman(GameState& s) { applyDefaultRules(s, 0); }

RandomGamesReport playRandomGames(const RandomGames& o) {
    RandomGamesReport report;
    GameState s;
    s.random = UniformSource(o.seed);
    s.strTimeText = o.time;
    MenuReset(s);
    defaultRulesNoHuman(s);
    // The caller's rules run after the defaults, so any option they set overrides the default.
    if (o.rules) o.rules(s);
    for (int g = 1; g <= o.games; ++g) {
        // The first game starts from the state MenuReset left. Every later game starts with
        // NextGameReset on the same state.
        if (g > 1) NextGameReset(s);
        CheckingHost host(s);
        std::vector<std::string> failures;
        if (!playWholeGame(s, host)) failures.push_back("did not finish");
        for (auto& f : host.failures) failures.push_back(std::move(f));
        for (auto& f : checkFinishedGame(s)) failures.push_back(std::move(f));
        const QString path =
            o.recordDir.isEmpty() ? QString() : QDir(o.recordDir).filePath(QStringLiteral("%1.npf").arg(g));
        std::string trip = checkRecordRoundTrip(s, path);
        if (!trip.empty()) failures.push_back(std::move(trip));
        if (!failures.empty()) {
            ++report.failedGames;
            // Only the first ten failure lines across all games are kept. failedGames still counts
            // every game that had any failure.
            for (auto& f : failures)
                if (report.failures.size() < 10) report.failures.push_back("game " + std::to_string(g) + ": " + f);
        }
        ++report.played;
        report.redeals += s.redealCount;
        if (s.view.centreMessage == "ナポレオン軍の勝利") ++report.napoleonWins;
        ++s.intGameCount;
    }
    return report;
}

}  // namespace tarvello::testing
