// The network stream reader and the message codec. The input is what one
// connection sends; it is read once as a single arrival and once cut into
// arrivals at points the input chooses, a few milliseconds apart as the
// network delivers the pieces of one send. Both must give the same
// messages. Every message the codec accepts, from either side, encodes back
// to text that parses to the same message.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "fuzz_check.h"
#include "net/protocol.h"
#include "net/stream_reader.h"

using namespace tarvello;
using namespace tarvello::net;

namespace {

constexpr Tick kLater = 1000;  // well past the quiet time

void drain(StreamReader& reader, Tick now, std::vector<QString>& out) {
    while (std::optional<QString> message = reader.next(now)) out.push_back(*message);
}

// What the codec accepted, written again, reads back as the same message.
// The one exception is a rules value the writer cannot carry (the wire has
// room for a few below 0), which it clamps; the table ignores such a value
// anyway, so it is checked that it never reaches the rules.
template <typename Message>
void checkRoundTrip(const std::optional<Message>& m, std::optional<Message> (*parse)(QStringView)) {
    if (!m) return;
    const QString text = std::visit([](const auto& kind) { return encode(kind); }, *m);
    FUZZ_CHECK(!text.isEmpty() && isHeader(text[0].unicode()));
    const int length = fixedLength(text[0].unicode());
    FUZZ_CHECK(length == 0 || text.size() == length);
    const std::optional<Message> back = parse(text);
    FUZZ_CHECK(back);
    FUZZ_CHECK(std::visit([](const auto& kind) { return encode(kind); }, *back) == text);
    std::visit(
        [&back](const auto& kind) {
            if constexpr (std::is_same_v<std::decay_t<decltype(kind)>, RulesMsg>) {
                int16_t intRule[20];
                std::fill(std::begin(intRule), std::end(intRule), int16_t{-12345});
                applyRules(kind, intRule);
                for (const RuleField& f : kRuleFields) {
                    const int16_t v = intRule[f.index];
                    FUZZ_CHECK(v == -12345 || (v >= f.lowest && v <= f.highest));
                }
            } else {
                FUZZ_CHECK(*back == Message{kind});
            }
        },
        *m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<size_t> cuts(input.ConsumeIntegralInRange<size_t>(0, 16));
    for (size_t& cut : cuts) cut = input.ConsumeIntegral<uint16_t>();
    const std::string stream = input.ConsumeRemainingBytesAsString();

    std::vector<QString> whole;
    StreamReader one;
    FUZZ_CHECK(one.feed(QByteArrayView(stream.data(), qsizetype(stream.size())), 0));
    drain(one, 0, whole);
    // A deadline is a promise: once it has passed, the held line is taken.
    // One that stays behind would have the timer fire again and again.
    FUZZ_CHECK(!one.deadline() || !reached(0, *one.deadline()));
    drain(one, kLater, whole);
    FUZZ_CHECK(!one.deadline());

    std::vector<QString> pieces;
    StreamReader split;
    Tick now = 0;
    size_t at = 0;
    for (size_t k = 0; k <= cuts.size(); ++k) {
        const size_t end = k < cuts.size() ? std::min(stream.size(), at + cuts[k] % 64) : stream.size();
        FUZZ_CHECK(split.feed(QByteArrayView(stream.data() + at, qsizetype(end - at)), now));
        drain(split, now, pieces);
        FUZZ_CHECK(!split.deadline() || !reached(now, *split.deadline()));
        at = end;
        now += 1 + k % (StreamReader::kQuietMs - 1);
    }
    drain(split, now + kLater, pieces);
    FUZZ_CHECK(pieces == whole);

    for (const QString& message : whole) {
        FUZZ_CHECK(!message.isEmpty() && isHeader(message[0].unicode()));
        const int length = fixedLength(message[0].unicode());
        FUZZ_CHECK(length == 0 || message.size() == length);
        checkRoundTrip(parseToHost(message), &parseToHost);
        checkRoundTrip(parseToClient(message), &parseToClient);
    }
    return 0;
}
