/*
 * Checks StreamReader, which takes Shift_JIS bytes through feed() with a tick and hands back whole
 * messages through next(now). A kind with a set length is given out as soon as all its fields are
 * there. A kind whose fixedLength is 0, such as a name list or chat line, runs to the end of the
 * input and is given out only once kQuietMs pass with no new bytes; deadline() reports that
 * moment. The tests cover split and merged arrivals, skipped garbage, undecodable bytes, waiting
 * for missing fields, a wrapping tick and the kMaxUnread bound.
 */
#include "net/stream_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_file.h"
#include "net/protocol.h"

namespace tarvello::net {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// A deal message: the header, then the 53 numbers 62 down to 10 (62 - 52), so every field has two
// digits.
QString dealText() {
    QString t = q("札");
    for (int c = 0; c < 53; ++c) t += QString::number(62 - c);
    return t;
}

// One message of every kind, as the wire carries them.
std::vector<QString> everyKind() {
    return {q("接"),          q("落3"),   q("副61"),   q("ナ027"), q("タ0263"), q("伏102362"),
            q("ル0111100110010751075105110110030"), dealText(), q("名Aki㍾Bo㍽㍼ぷに㍻"), q("チ2やあ")};
}

// Everything the reader gives once the quiet time is over.
std::vector<QString> drain(StreamReader& r, Tick now) {
    std::vector<QString> out;
    while (auto m = r.next(now)) out.push_back(*m);
    return out;
}

TEST(StreamReader, MessageCutAtEveryByteReadsWhole) {
    for (const QString& msg : everyKind()) {
        const QByteArray bytes = toShiftJis(msg);
        // The cut runs from 0 to the full size, so an empty first feed and an empty second feed
        // are both tried, and cuts also fall inside two-byte characters.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            SCOPED_TRACE(msg.toStdString() + " cut at " + std::to_string(cut));
            StreamReader r;
            ASSERT_TRUE(r.feed(bytes.left(cut), 100));
            // Nothing is taken before the whole message is there.
            std::vector<QString> early = drain(r, 105);
            ASSERT_TRUE(r.feed(bytes.mid(cut), 110));
            std::vector<QString> got = early;
            // The quiet time is counted from the last feed at 110, so a name list or chat line is
            // released only at this tick.
            for (const QString& m : drain(r, 110 + StreamReader::kQuietMs)) got.push_back(m);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], msg);
        }
    }
}

TEST(StreamReader, MergedArrivalsOfEveryPairGiveBoth) {
    for (const QString& a : everyKind()) {
        for (const QString& b : everyKind()) {
            SCOPED_TRACE((a + q(" + ") + b).toStdString());
            StreamReader r;
            ASSERT_TRUE(r.feed(toShiftJis(a + b), 0));
            std::vector<QString> got = drain(r, StreamReader::kQuietMs);
            // A kind with no set length swallows b as part of its own text, so one message equal
            // to a + b is expected.
            if (fixedLength(a[0].unicode()) == 0) {
                // A name or chat line runs to the end of what was sent.
                ASSERT_EQ(got.size(), 1u);
                EXPECT_EQ(got[0], a + b);
            } else {
                ASSERT_EQ(got.size(), 2u);
                EXPECT_EQ(got[0], a);
                EXPECT_EQ(got[1], b);
            }
        }
    }
}

TEST(StreamReader, GarbageAndBadFieldsAreSkipped) {
    const struct {
        const char* name;
        const char* input;
        std::vector<const char*> out;
    } cases[] = {
        {"text before a header", "abcナ310", {"ナ310"}},
        {"letter in a bid", "ナ3a0タ0263", {"タ0263"}},
        {"letter at the end of a deal's fields", "札1x", {}},
        {"chat without a seat digit", "チxナ310", {"ナ310"}},
        {"a bad field inside a header's place", "タ0ナ310", {"ナ310"}},
        {"only garbage", "\xef\xbc\x91\xef\xbc\x92", {}},
        {"three in a row", "接落1副62", {"接", "落1", "副62"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StreamReader r;
        // Each expected list shows the reader starting again at the next header after a bad field,
        // and dropping a deal whose fields end badly.
        ASSERT_TRUE(r.feed(toShiftJis(q(c.input)), 0));
        std::vector<QString> got = drain(r, 100);
        ASSERT_EQ(got.size(), c.out.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], q(c.out[i]));
    }
}

TEST(StreamReader, BytesThatAreNotShiftJisDoNotStopTheStream) {
    StreamReader r;
    // feed() still returns true for bytes that do not decode; they are dropped and the next
    // message reads normally.
    ASSERT_TRUE(r.feed(QByteArray("\x83\xff\x00\xa0\xfd", 5), 0));
    ASSERT_TRUE(r.feed(toShiftJis(q("ナ310")), 0));
    std::vector<QString> got = drain(r, 100);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], q("ナ310"));
}

// A message still missing a field waits for input, not for time: a
// deadline there would have the timer fire again and again for nothing.
TEST(StreamReader, IncompleteMessageWaitsForTheRest) {
    const struct { const char* first; const char* rest; } cases[] = {
        {"伏1023", "62"},
        {"チ", "3よろしく"},  // a chat line before its sender's seat
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        StreamReader r;
        ASSERT_TRUE(r.feed(toShiftJis(q(c.first)), 0));
        EXPECT_FALSE(r.next(1000).has_value());
        // No deadline is set while fields are missing, so the timer has nothing to wait for.
        EXPECT_FALSE(r.deadline().has_value());
        ASSERT_TRUE(r.feed(toShiftJis(q(c.rest)), 1000));
        EXPECT_EQ(drain(r, 1000 + StreamReader::kQuietMs), std::vector<QString>{q(c.first) + q(c.rest)});
    }
}

TEST(StreamReader, ChatIsTakenAfterTheQuietTime) {
    StreamReader r;
    const Tick start = 0xFFFFFFF8u;  // the tick count wraps during the wait
    ASSERT_TRUE(r.feed(toShiftJis(q("チ1こん")), start));
    ASSERT_TRUE(r.deadline().has_value());
    // The tick type is unsigned, so the deadline is the wrapped sum.
    EXPECT_EQ(*r.deadline(), start + StreamReader::kQuietMs);
    EXPECT_FALSE(r.next(start + StreamReader::kQuietMs - 1).has_value());
    ASSERT_TRUE(r.feed(toShiftJis(q("にちは")), start + 10));
    // New bytes at start + 10 move the deadline to start + 10 + kQuietMs, so the earlier deadline
    // no longer releases the line.
    EXPECT_FALSE(r.next(start + 10 + StreamReader::kQuietMs - 1).has_value());
    EXPECT_EQ(r.next(start + 10 + StreamReader::kQuietMs), q("チ1こんにちは"));
    EXPECT_FALSE(r.deadline().has_value());
}

TEST(StreamReader, UnreadTextIsBounded) {
    StreamReader r;
    const QByteArray chunk(64 * 1024, 'a');
    // The open chat line cannot end before the quiet time, and every feed is at tick 1, so each
    // chunk of 'a' bytes adds to the unread text.
    ASSERT_TRUE(r.feed(toShiftJis(q("チ1")), 0));
    int accepted = 0;
    bool refused = false;
    for (int i = 0; i < 20 && !refused; ++i) {
        if (r.feed(chunk, 1)) ++accepted;
        else refused = true;
    }
    EXPECT_TRUE(refused);
    // 3 header bytes plus 15 chunks of 65536 bytes (983043 bytes) are taken and one more chunk is
    // refused, so kMaxUnread lies between 983043 and 1048578.
    EXPECT_EQ(accepted, 15);
    EXPECT_LE(r.unread(), StreamReader::kMaxUnread);
    // Plenty of fixed messages read as they come never come near it.
    StreamReader steady;
    // 200000 messages of 6 bytes each make 1.2 MB in all, above the bound, so bytes already given
    // out must stop counting as unread.
    for (int i = 0; i < 200000; ++i) {
        ASSERT_TRUE(steady.feed(toShiftJis(q("タ0263")), 0));
        ASSERT_TRUE(steady.next(0).has_value());
    }
}

}  // namespace
}  // namespace tarvello::net
