/*
 * Checks how each option row maps to the rule array: which slot the option uses, the text a stored
 * value shows, and the value each press of the change button leaves. Each row starts from an
 * all-zero array with only its own slot set, so the final check proves that a press touches no
 * other slot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/config_options.h"

using namespace tarvello;

namespace {

// A row from a value: what it shows, then what each press of "変更" makes
// of the value and shows.
struct OptionCase {
    const char* name;
    ConfigOption option;
    int rule;
    int value;
    const char* shown;
    // Followed in order from value; each pair is the slot's value after one more press and the
    // text it then shows.
    std::vector<std::pair<int, const char*>> presses;
};

// Odd starting values fix the reading: Music at 2 shows なし like 1 and its first press gives 1, and
// NoTrump at -2 goes to -1 and only then to 0.
const OptionCase kOptions[] = {
    {"music on", ConfigOption::Music, 0, 0, "あり", {{1, "なし"}, {0, "あり"}}},
    {"music off by any other value", ConfigOption::Music, 0, 2, "なし", {{1, "なし"}, {0, "あり"}}},
    {"よろめき返し", ConfigOption::YoromekiGaeshi, 1, 0, "あり", {{1, "なし"}, {0, "あり"}}},
    {"club legend on", ConfigOption::ClubLegend, 2, 1, "あり", {{0, "なし"}, {1, "あり"}}},
    {"club legend: an odd value is off and turns on", ConfigOption::ClubLegend, 2, 7, "なし", {{1, "あり"}}},
    {"no-trump bids", ConfigOption::NoTrump, 14, 0, "あり", {{1, "なし"}, {0, "あり"}}},
    {"no-trump bids off by a negative value", ConfigOption::NoTrump, 14, -2, "なし", {{-1, "なし"}, {0, "あり"}}},
    {"Joker request", ConfigOption::JokerRequest, 3, 0, "クラブ３", {{1, "スペード３"}, {0, "クラブ３"}}},
    {"series length", ConfigOption::SeriesLength, 13, 5, "5", {{6, "6"}, {0, "0"}, {1, "1"}}},
    {"speed", ConfigOption::Speed, 12, 500, "普通", {{750, "遅い"}, {250, "速い"}, {500, "普通"}}},
    {"a speed not offered stays", ConfigOption::Speed, 12, 300, "普通", {{300, "普通"}}},
};

TEST(ConfigOptions, EachRowShowsAndChangesItsRule) {
    for (const OptionCase& c : kOptions) {
        SCOPED_TRACE(c.name);
        int16_t rules[20] = {};
        // ASSERT rather than EXPECT, since the slot index is used to write into rules below.
        ASSERT_EQ(configOptionRule(c.option), c.rule);
        rules[c.rule] = static_cast<int16_t>(c.value);
        EXPECT_EQ(configOptionText(rules, c.option), QString::fromUtf8(c.shown));
        for (const auto& [value, shown] : c.presses) {
            changeConfigOption(rules, c.option);
            EXPECT_EQ(rules[c.rule], value);
            EXPECT_EQ(configOptionText(rules, c.option), QString::fromUtf8(shown));
        }
        for (int i = 0; i < 20; ++i) {
            if (i != c.rule) {
                EXPECT_EQ(rules[i], 0) << "rule " << i;
            }
        }
    }
}

TEST(ConfigOptions, TheSeatRowGoesRoundNoneAndTheFiveSeats) {
    std::vector<int> seen;
    // From seat 1, six presses must pass 2 to 5, then 0 for none, and come back to 1.
    for (int seat = 1, i = 0; i < 6; ++i) seen.push_back(seat = nextSeatSetting(seat));
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 0, 1}));
}

}  // namespace
