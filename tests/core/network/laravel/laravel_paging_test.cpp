/*
 * Checks readAllPages, which asks a PageFetcher for one page after another, turns each answer into
 * rows through the function it is given, and joins the rows. The answer's last_page decides how
 * far it reads, with kPageCap as the upper limit, and an optional flag ends the read at a page
 * without rows. The fetchers are coroutines defined here, so the tests can see which queries were
 * made, in what order and whether any overlapped.
 */
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_query_encoding.h"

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
// Answers every page on a later turn of the event loop, as the network does, and records what it was
// asked; every page carries the same "last_page" and one row naming its page.
class FakePagedBackend {
public:
    // Page numbers start at 1, so the default failingPage of 0 matches no page and nothing fails.
    explicit FakePagedBackend(Json lastPage, int failingPage = 0) : lastPage_(std::move(lastPage)), failingPage_(failingPage) {}

    // The fetcher holds a pointer to this object, so the fake must outlive every read that uses
    // it.
    PageFetcher fetcher() {
        return [this](QueryParams query) { return page(std::move(query)); };
    }

    const QList<QueryParams>& queries() const { return queries_; }
    int mostAtOnce() const { return mostAtOnce_; }

private:
    QCoro::Task<Json> page(QueryParams query) {
        // Recorded before the suspension and the possible throw, so a failing page counts as
        // asked.
        queries_.append(query);
        mostAtOnce_ = std::max(mostAtOnce_, ++inFlight_);
        // The suspension is what makes overlap visible: without it each call would finish before
        // the next began, and mostAtOnce_ could not exceed 1.
        co_await QCoro::sleepFor(0ms);
        --inFlight_;
        const auto entry = std::find_if(query.cbegin(), query.cend(), [](const auto& e) { return e.first == "page"; });
        const auto number = entry == query.cend() ? -1 : entry->second.toInt();
        // Thrown after inFlight_ has been lowered, so a failure leaves the count right.
        if (number == failingPage_) throw std::runtime_error("page " + std::to_string(number) + " failed");
        auto answer = Json{{"data", Json::array({Json{{"page", number}}, "not a row"})}};
        // The value goes in with its own JSON type, so number, text and null reach the reader as
        // they are. A discarded value leaves the field out.
        if (!lastPage_.is_discarded()) answer["last_page"] = lastPage_;
        co_return answer;
    }

    Json lastPage_;
    int failingPage_;
    QList<QueryParams> queries_;
    int inFlight_ = 0;
    int mostAtOnce_ = 0;
};

// Null cannot stand for a missing field, because a null last_page is a case of its own.
const Json kNoLastPage = Json(Json::value_t::discarded);
}  // namespace

TEST(LaravelPaging, LastPageDecidesHowManyPagesAreReadUpToTheBound) {
    struct Case {
        const char* name;
        Json lastPage;
        int pages;
    };
    // Whole numbers count, also as text, so 3 and "3" both read three pages. Anything missing,
    // unreadable or below 1 still reads the first page, and 3.0 falls in that group because it is
    // a real.
    const Case cases[] = {
        {"a number", 3, 3},
        {"a number as text", "3", 3},
        {"absent", kNoLastPage, 1},
        {"null", nullptr, 1},
        {"unreadable text", "three", 1},
        {"a real is no decimal integer", 3.0, 1},
        {"zero", 0, 1},
        {"negative", -2, 1},
        {"beyond the bound", 80, kPageCap},
        {"the bound itself", 50, kPageCap},
        {"pages that never end", "1000000000", kPageCap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePagedBackend backend(c.lastPage);
        const auto rows = waitForTask(readAllPages(backend.fetcher(), {}, 200, &objectList));
        // Both sizes are asserted before the loop below indexes the lists.
        ASSERT_EQ(backend.queries().size(), c.pages);
        ASSERT_EQ(rows.size(), c.pages);
        for (int i = 0; i < c.pages; ++i) {
            EXPECT_EQ(backend.queries()[i], (QueryParams{{"per_page", "200"}, {"page", QString::number(i + 1)}}));
            EXPECT_EQ(rows[i].value("page", 0), i + 1);
        }
        // One page at a time: the next is asked only after the previous has answered.
        EXPECT_EQ(backend.mostAtOnce(), 1);
    }
}

TEST(LaravelPaging, APageGivesNoMoreRowsThanItAskedFor) {
    // Ignores per_page and sends five rows each time. The page number is read from the last query
    // entry, which relies on "page" being added last.
    PageFetcher fiveRows = [](QueryParams query) -> QCoro::Task<Json> {
        Json rows = Json::array();
        for (int n = 0; n < 5; ++n) rows.push_back(Json{{"page", query.last().second.toStdString()}, {"n", n}});
        co_return Json{{"data", rows}, {"last_page", 2}};
    };
    // Two pages cut to two rows each give four, so rows[2] is the first row of page 2, not the
    // third of page 1.
    const auto rows = waitForTask(readAllPages(fiveRows, {}, 2, &objectList));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].value("n", -1), 1);
    EXPECT_EQ(rows[2].value("page", ""), "2");
    EXPECT_EQ(rows[2].value("n", -1), 0);
}

TEST(LaravelPaging, AReadThatStopsAtAnEmptyPageEndsThereWhateverTheLastPageClaims) {
    int asked = 0;
    PageFetcher twoFullPages = [&asked](QueryParams query) -> QCoro::Task<Json> {
        ++asked;
        const int page = query.last().second.toInt();
        // From page 3 on the list is not empty but holds no object, so emptiness is judged on the
        // rows left after objectList.
        Json rows = page <= 2 ? Json::array({Json{{"page", page}}, "junk"}) : Json::array({"junk"});
        co_return Json{{"data", rows}, {"last_page", 1'000'000'000}};
    };
    const auto rows = waitForTask(readAllPages(twoFullPages, {}, 200, &objectList, true));
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(asked, 3);  // the third page has no rows
    // The fetcher counts through a reference, so the second read needs a fresh start.
    asked = 0;
    waitForTask(readAllPages(twoFullPages, {}, 200, &objectList));
    EXPECT_EQ(asked, kPageCap);  // without the stop, the bound ends it
}

TEST(LaravelPaging, PageSizeAndNumberFollowTheBaseQuery) {
    struct Case {
        const char* name;
        QueryParams base;
        int perPage;
        QueryParams secondPage;
    };
    // Paging values replace filters of the same name where they stand: per_page 5 becomes 200 in
    // first place and page 9 becomes 2 in third.
    const Case cases[] = {
        {"appended in order", {{"merchant_id", "m7"}}, 100, {{"merchant_id", "m7"}, {"per_page", "100"}, {"page", "2"}}},
        {"overwritten where the filters hold them",
         filtersToQuery(Json::parse(R"({"per_page": 5, "role": "courier", "page": 9, "active": true})")),
         200,
         {{"per_page", "200"}, {"role", "courier"}, {"page", "2"}, {"active", "true"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePagedBackend backend(2);
        waitForTask(readAllPages(backend.fetcher(), c.base, c.perPage, &objectList));
        ASSERT_EQ(backend.queries().size(), 2);
        // The second query is the telling one, since it would show a page entry added twice
        // instead of replaced.
        EXPECT_EQ(backend.queries()[1], c.secondPage);
    }
}

TEST(LaravelPaging, AFailingPageEndsTheReadWithItsFailure) {
    // Four pages are claimed and the second fails, so pages 3 and 4 must stay unasked and the row
    // of page 1 is not returned.
    FakePagedBackend backend(4, 2);
    try {
        waitForTask(readAllPages(backend.fetcher(), {}, 200, &objectList));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "page 2 failed");
    }
    EXPECT_EQ(backend.queries().size(), 2);  // nothing is asked after the failure
}
