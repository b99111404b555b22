/*
 * Tests looking up long value lists in pieces. chunkedIds() trims, drops blanks and repeats and
 * cuts after 200 values; readInChunks() sends such chunks through a fetcher one at a time and
 * passes each answer to a merger; chunksWithinAddress() cuts by the length of the encoded URL
 * instead and keeps the values as they are. FakeLookUp supplies fetcher and merger and records
 * what they were given; both point back to it, so it must outlive the task that uses them.
 */
#include "core/network/laravel/laravel_chunked_lookup.h"

#include "framework/async/wait_for_task.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotimer.h>
#include <algorithm>
#include <chrono>
#include <stdexcept>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {
// 450 tracking numbers: 400 distinct ones (some padded with spaces), 30 blanks and 20 repeats.
QStringList trackingNumbersWithNoise() {
    QStringList values;
    int blanks = 0;
    for (int k = 0; k < 400; ++k) {
        const auto number = u"AWB-%1"_s.arg(k);
        values << (k % 7 == 0 ? u"  %1 "_s.arg(number) : number);
        // Repeats a number already listed: k = 19 adds AWB-9 again with a leading space, so it
        // shows as a repeat only after trimming. Over 400 numbers this happens 20 times.
        if (k % 20 == 19) values << u" AWB-%1"_s.arg(k - 10);
        // There are 31 multiples of 13 from 0 to 399, so it is the cap that gives exactly 30
        // blanks, cycling through a null string, spaces and a tab.
        if (k % 13 == 0 && blanks < 30) values << QStringList{QString(), u"   "_s, u"\t"_s}[blanks++ % 3];
    }
    return values;
}

QStringList numbersFrom(int first, int count) {
    QStringList numbers;
    for (int k = first; k < first + count; ++k) numbers << u"AWB-%1"_s.arg(k);
    return numbers;
}

// Answers each chunk on a later turn of the event loop and records the chunks it was asked for.
class FakeLookUp {
public:
    // Calls count from 1, so the default 0 matches no call and nothing fails.
    explicit FakeLookUp(int failingCall = 0) : failingCall_(failingCall) {}

    ChunkFetcher fetcher() {
        return [this](QStringList chunk) { return lookUp(std::move(chunk)); };
    }
    ChunkMerger merger() {
        return [this](const Json& answer) { merged_.append(answer); };
    }

    const QList<QStringList>& chunks() const { return chunks_; }
    const QList<Json>& merged() const { return merged_; }
    int mostAtOnce() const { return mostAtOnce_; }

private:
    QCoro::Task<Json> lookUp(QStringList chunk) {
        chunks_.append(chunk);
        // Counted up before the suspension and down after it, so overlapping calls would push the
        // maximum above 1.
        mostAtOnce_ = std::max(mostAtOnce_, ++inFlight_);
        co_await QCoro::sleepFor(0ms);
        --inFlight_;
        // The list size is this call's own number only as long as calls do not overlap. A failing
        // call is already recorded by now, but its answer does not reach the merger.
        if (chunks_.size() == failingCall_) throw std::runtime_error("look-up failed");
        co_return Json{{"data", chunk.constFirst().toStdString()}};
    }

    int failingCall_;
    QList<QStringList> chunks_;
    QList<Json> merged_;
    int inFlight_ = 0;
    int mostAtOnce_ = 0;
};
}  // namespace

TEST(LaravelChunkedLookUp, ValuesAreTrimmedDeduplicatedAndChunkedInOrder) {
    struct Case {
        const char* name;
        QStringList values;
        QList<QStringList> chunks;
    };
    const auto noisy = trackingNumbersWithNoise();
    ASSERT_EQ(noisy.size(), 450);
    // Trimming comes before comparing, so " b " and "b" are one value, and the first occurrence
    // sets the order: b, a, c.
    const Case cases[] = {
        {"short list", {" b ", "a", "b", "", "  ", "a\t", "c"}, {{"b", "a", "c"}}},
        {"only blanks", {"", "  ", "\t\n"}, {}},
        {"nothing", {}, {}},
        {"exactly one chunk", numbersFrom(0, 200), {numbersFrom(0, 200)}},
        {"one past a chunk", numbersFrom(0, 201), {numbersFrom(0, 200), numbersFrom(200, 1)}},
        {"450 with blanks and repeats", noisy, {numbersFrom(0, 200), numbersFrom(200, 200)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chunkedIds(c.values), c.chunks);
    }
}

TEST(LaravelChunkedLookUp, ChunksAreLookedUpOneAfterAnotherAndEveryAnswerIsMerged) {
    FakeLookUp lookUp;
    waitForTask(readInChunks(trackingNumbersWithNoise(), lookUp.fetcher(), lookUp.merger()));
    EXPECT_EQ(lookUp.chunks(), (QList<QStringList>{numbersFrom(0, 200), numbersFrom(200, 200)}));
    ASSERT_EQ(lookUp.merged().size(), 2);
    EXPECT_EQ(lookUp.merged()[0]["data"], "AWB-0");
    EXPECT_EQ(lookUp.merged()[1]["data"], "AWB-200");
    EXPECT_EQ(lookUp.mostAtOnce(), 1);
}

TEST(LaravelChunkedLookUp, NothingLeftToLookUpSendsNothing) {
    FakeLookUp lookUp;
    waitForTask(readInChunks({"", "   ", "\t"}, lookUp.fetcher(), lookUp.merger()));
    EXPECT_TRUE(lookUp.chunks().isEmpty());
    EXPECT_TRUE(lookUp.merged().isEmpty());
}

TEST(LaravelChunkedLookUp, AFailingChunkEndsTheLookUpWithItsFailure) {
    // 500 values make chunks of 200, 200 and 100; the second call throws, so just the first answer
    // is merged.
    FakeLookUp lookUp(2);
    EXPECT_THROW(waitForTask(readInChunks(numbersFrom(0, 500), lookUp.fetcher(), lookUp.merger())), std::runtime_error);
    EXPECT_EQ(lookUp.chunks().size(), 2);  // the third chunk is never asked for
    EXPECT_EQ(lookUp.merged().size(), 1);
}

TEST(LaravelChunkedLookUp, ChunksWithinAnAddressKeepEveryAddressShortAndEveryValueInOrder) {
    const QString base = u"https://api.example.com"_s;
    const QString path = u"/api/v1/couriers/ops-summary"_s;
    QStringList uuids;
    for (int k = 0; k < 2000; ++k) uuids << u"4f9c2a1e-0b7d-4c3e-9a51-%1"_s.arg(k, 12, 10, QChar(u'0'));
    struct Case {
        const char* name;
        QStringList values;
        qsizetype chunks;
    };
    // Each id has 36 characters and each comma becomes %2C, so n ids take 39n - 3 characters after
    // a prefix of 64: 208 ids make 8173, while 209 would make 8212. At 208 a list, 2000 ids need
    // 10 lists.
    const Case cases[] = {
        {"no value keeps one empty list", {}, 1},
        {"a few values go in one list", {u"1"_s, u"2"_s, u"7"_s}, 1},
        {"two thousand ids need several", uuids, 10},
        {"a value longer than any address stands alone", {u"a"_s, QString(9000, u'x'), u"b"_s}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QStringList> chunks = chunksWithinAddress(base, path, u"courier_ids"_s, c.values, 8192);
        EXPECT_EQ(chunks.size(), c.chunks);
        QStringList joined;
        for (const QStringList& chunk : chunks) {
            joined += chunk;
            // A lone value cannot be split further, so the length limit holds only for lists of
            // two or more.
            if (chunk.size() < 2) continue;
            const QByteArray address = QByteArray("https://api.example.com/api/v1/couriers/ops-summary?courier_ids=") +
                                       chunk.join(u',').toUtf8().toPercentEncoding();
            EXPECT_LT(address.size(), 8192);
        }
        EXPECT_EQ(joined, c.values);
    }
}
