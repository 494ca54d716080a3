// The record file reader (.npf): whatever it accepts holds only values a
// record can hold, saves as seventy values and reads back the very same.
#include "fuzz_check.h"
#include "records/npf_file.h"

using namespace tarvello;

namespace {

bool within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString why;
    const std::optional<NpfRecord> r = parseNpf(fuzz::bytesOf(data, size), &why);
    if (!r) {
        FUZZ_CHECK(!why.isEmpty());
        return 0;
    }
    for (const auto& trick : r->tricks)
        for (int16_t card : trick) FUZZ_CHECK(within(card, 0, 55));
    for (int16_t seat : r->winners) FUZZ_CHECK(within(seat, 0, 4));
    for (int k = 0; k < 3; ++k) FUZZ_CHECK(within(r->kitty[k], 0, 52) && within(r->discards[k], 0, 52));
    FUZZ_CHECK(within(r->trump, 0, 3) || r->trump == 5);
    FUZZ_CHECK(within(r->napoleon, 0, 4));
    FUZZ_CHECK(within(r->adjutantCard, 0, 52));

    const QByteArray saved = npfBytes(*r);
    FUZZ_CHECK(saved.endsWith("\r\n") && saved.count(',') == kNpfValueCount - 1);
    const std::optional<NpfRecord> back = parseNpf(saved);
    FUZZ_CHECK(back && *back == *r);
    FUZZ_CHECK(npfBytes(*back) == saved);
    return 0;
}
