// The number fields shared by the record and results files (and, with
// exponents, config.dat): the split never hands out a separator or an edge
// blank and never more fields than asked; a value read is finite and is
// what the same text reads as a double.
#include <cmath>

#include "core/number_fields.h"
#include "fuzz_check.h"

using namespace tarvello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int wanted = data[0] % 80;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const std::vector<QByteArray> fields = splitNumberFields(bytes, wanted);
    FUZZ_CHECK(std::ssize(fields) <= wanted);
    for (const QByteArray& field : fields) {
        FUZZ_CHECK(!field.contains(',') && !field.contains('\r') && !field.contains('\n'));
        if (!field.isEmpty()) {
            for (char edge : {field.front(), field.back()}) FUZZ_CHECK(edge != ' ' && edge != '\t');
        }
        const std::optional<double> plain = decimalValue(field);
        const std::optional<double> withExponent = decimalValue(field, Exponent::Allowed);
        if (plain) {
            FUZZ_CHECK(std::isfinite(*plain));
            FUZZ_CHECK(withExponent && *withExponent == *plain);
            FUZZ_CHECK(!field.contains('e') && !field.contains('E'));
        }
        if (withExponent) {
            FUZZ_CHECK(std::isfinite(*withExponent));
            bool ok = false;
            const double qt = field.toDouble(&ok);
            // Qt refuses a value too small for a double; the reader takes it as 0.
            FUZZ_CHECK(ok ? qt == *withExponent : *withExponent == 0);
        }
    }
    return 0;
}
