// config.dat: a read keeps count of what it took, never hands the game a
// seat or a timer period it cannot use, and a complete read written back
// reads the same.
#include "core/text_file.h"
#include "fuzz_check.h"
#include "settings/config_file.h"

using namespace tarvello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ConfigRead r = ParseConfig(fuzz::bytesOf(data, size));
    FUZZ_CHECK(r.fields >= 0 && r.fields <= kConfigFields);
    FUZZ_CHECK(!r.tooLarge);
    for (int f = 1; f < r.fields; ++f) FUZZ_CHECK(r.valid[f - 1]);
    if (r.valid[11]) FUZZ_CHECK(r.numbers[11] >= 0 && r.numbers[11] <= 5);  // the seat setting
    if (r.valid[12]) FUZZ_CHECK(r.numbers[12] > 0);                        // the speed in ms

    if (!r.complete() || !ConfigNameProblem(r.name).isEmpty()) return 0;
    std::array<double, kConfigFields - 1> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = r.numbers[i];
    const QString line = FormatConfigLine(r.name, numbers) + QStringLiteral("\r\n");
    const ConfigRead back = ParseConfig(toShiftJis(line));
    FUZZ_CHECK(back.complete());
    FUZZ_CHECK(back.name == r.name);
    FUZZ_CHECK(back.numbers == r.numbers);
    return 0;
}
