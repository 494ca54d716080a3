/*
 * Tests decimalValue, which reads a byte field as an optional double and accepts an exponent only
 * when Exponent::Allowed is passed. It also tests splitNumberFields, which takes a count of
 * comma-separated fields from its input. The cases cover refused forms, values too small for a
 * double, which read as 0, and values too large, which read as no value.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstring>
#include <limits>

#include "core/number_fields.h"

using namespace tarvello;

namespace {

// Builds n ASCII '0' bytes, for fractions and integers far longer than a double can hold.
QByteArray zeros(int n) { return QByteArray(n, '0'); }

TEST(DecimalValue, ReadsDecimalsAndRefusesEverythingElse) {
    const struct {
        QByteArray field;
        Exponent exponent;
        std::optional<double> value;
    } cases[] = {
        {"12", Exponent::Refused, 12},
        {"-3.25", Exponent::Refused, -3.25},
        {"+7", Exponent::Refused, 7},
        {".5", Exponent::Refused, 0.5},
        {"5.", Exponent::Refused, 5},
        {"0.0000001", Exponent::Refused, 1e-7},
        {"", Exponent::Refused, std::nullopt},
        {".", Exponent::Refused, std::nullopt},
        {"-", Exponent::Refused, std::nullopt},
        {"1e2", Exponent::Refused, std::nullopt},
        {"1e2", Exponent::Allowed, 100},
        {"2.5E-1", Exponent::Allowed, 0.25},
        {"1e", Exponent::Allowed, std::nullopt},
        {"1e+", Exponent::Allowed, std::nullopt},
        {"e5", Exponent::Allowed, std::nullopt},
        {"inf", Exponent::Allowed, std::nullopt},
        {"nan", Exponent::Allowed, std::nullopt},
        {"0x10", Exponent::Allowed, std::nullopt},
        {"1 2", Exponent::Refused, std::nullopt},
        {"--1", Exponent::Refused, std::nullopt},
        // Too small for a double: as good as 0, however it is written.
        {"0." + zeros(400) + "1", Exponent::Refused, 0},
        {"-0." + zeros(400) + "1", Exponent::Refused, 0},
        {"0." + zeros(100000) + "7", Exponent::Refused, 0},
        {"1e-400", Exponent::Allowed, 0},
        {"-1e-400", Exponent::Allowed, 0},
        {"100e-402", Exponent::Allowed, 0},
        {"0." + zeros(400), Exponent::Refused, 0},
        {"0e999999999999999999999", Exponent::Allowed, 0},
        // Too large is no value.
        {"1" + zeros(400), Exponent::Refused, std::nullopt},
        {"1e400", Exponent::Allowed, std::nullopt},
        {"0.001e999", Exponent::Allowed, std::nullopt},
        {"1e99999999999999999999", Exponent::Allowed, std::nullopt},
    };
    // The trace keeps only the first 40 bytes, so the 100000-zero field doesn't flood the failure
    // output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.left(40).toStdString());
        EXPECT_EQ(decimalValue(c.field, c.exponent), c.value);
    }
}

// The readers cap their input far below this, but the splitter must not lose
// count on input over 2 GiB. The bytes are mapped, not filled: only the page
// holding the fields is ever touched.
TEST(SplitNumberFields, ReadsInputBeyondTwoGibibytes) {
    // One past INT_MAX plus 15 more bytes, so any count kept in an int would overflow before the
    // end of the input.
    const size_t size = size_t{std::numeric_limits<int>::max()} + 16;
    // An anonymous private map with MAP_NORESERVE reads as zero bytes, and a page gets memory only
    // when it is written.
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    char* bytes = static_cast<char*>(pages);
    // Only the first page is written: "7,8," followed by more than 2 GiB of zero bytes.
    std::memcpy(bytes, "7,8,", 4);
    const std::vector<QByteArray> fields =
        splitNumberFields(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)), 2);
    // With a count of 2, the splitter must return exactly "7" and "8" and nothing from the zero
    // bytes after them.
    EXPECT_EQ(fields, (std::vector<QByteArray>{"7", "8"}));
    munmap(pages, size);
}

}  // namespace
