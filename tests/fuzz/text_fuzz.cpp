// Text to record, from Shift_JIS (built as text_sjis_fuzz) or from UTF-8
// (text_utf8_fuzz), the two encodings pasted records come in: a text read
// as a whole record makes a record of fifty distinct cards that converts to
// text and reads back as the same record; a refusal says why.
#include <QStringDecoder>
#include <set>

#include "core/text_file.h"
#include "fuzz_check.h"
#include "records/text_form.h"
#include "records/text_to_record.h"

using namespace tarvello;

namespace {

std::optional<QString> decoded(const QByteArray& bytes) {
#ifdef TARVELLO_TEXT_UTF8
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return text;
#else
    return fromShiftJis(bytes);
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte sets the contract the window's buttons would.
    TextContract contract;
    contract.trump = data[0] % 4;
    contract.napoleon = (data[0] >> 2) % 5;
    contract.adjutant = static_cast<AdjutantChoice>((data[0] >> 5) % 7);
    std::optional<QString> text = decoded(fuzz::bytesOf(data + 1, size - 1));
    if (!text) return 0;
    text->replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    const TextReading reading = TextToFu(*text);
    FUZZ_CHECK(reading.suitCount <= kTextListBound && reading.rankCount <= kTextListBound);
    FUZZ_CHECK(reading.markCount <= 10);
    const std::optional<QString> problem = textReadingProblem(reading);
    if (problem) {
        FUZZ_CHECK(!problem->isEmpty());
        return 0;
    }
    const NpfRecord r = recordFromText(reading, contract);
    std::set<int> cards;
    for (const auto& trick : r.tricks)
        for (int16_t card : trick) cards.insert(plainCard(card));
    for (int16_t card : r.discards) cards.insert(card);
    FUZZ_CHECK(cards.size() == 53 && *cards.begin() == 0 && *cards.rbegin() == 52);
    for (int16_t seat : r.winners) FUZZ_CHECK(seat >= 0 && seat <= 4);
    FUZZ_CHECK(parseNpf(npfBytes(r)) == r);

    const TextReading again = TextToFu(FuToText(r));
    FUZZ_CHECK(!textReadingProblem(again));
    FUZZ_CHECK(recordFromText(again, contract) == r);
    return 0;
}
