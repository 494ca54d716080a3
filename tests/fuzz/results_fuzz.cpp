// The results files (seiseki.dat, and Nseiseki.dat, which has the same form
// and reader): a whole read writes back as the same line and reads the same;
// a broken one keeps the counters it could not read at 0; the results
// window's figures come out of any counters without a fault.
#include "fuzz_check.h"
#include "settings/results.h"

using namespace tarvello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    Seiseki counters;
    const SeisekiRead read = parseSeiseki(bytes, counters);
    FUZZ_CHECK(read == SeisekiRead::Whole || read == SeisekiRead::Damaged);
    if (read == SeisekiRead::Whole) {
        const QByteArray saved = seisekiBytes(counters);
        Seiseki back;
        FUZZ_CHECK(parseSeiseki(saved, back) == SeisekiRead::Whole);
        for (int k = 0; k < kSeisekiCount; ++k) FUZZ_CHECK(back[k] == counters[k]);
    } else {
        // The read stopped at the first bad field, so the last was never taken.
        FUZZ_CHECK(counters[kSeisekiCount - 1] == 0);
    }
    const OverallFigures f = overallFigures(counters);
    for (const QString* figure : {&f.all.winRate, &f.napoleon.bid, &f.napoleon.support, &f.allied.taken}) {
        FUZZ_CHECK(!figure->isEmpty());
        FUZZ_CHECK(!figure->contains(QLatin1String("nan")) && !figure->contains(QLatin1String("inf")));
    }
    return 0;
}
