/*
 * Drives a paged list by hand: no read ends and no typing pause elapses until the test says so.
 * Opening PagedListFixture reads the provider, which creates TestList; its build() calls start(),
 * and the fetch() that follows records a Read with the user, search and position asked for. The
 * test then picks an entry of `reads` by its index, in the order the reads were started, and
 * answers or fails it. The result goes through take() into the state, or is dropped if the load
 * has been overtaken or the list is gone.
 */
#include "framework/state/paged_list_controller.h"

#include "framework/state/notifier_provider.h"
#include "framework/state/page_position.h"
#include "framework/state/provider_container.h"
#include "support/gate.h"
#include "support/manual_wait.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

struct TestPage {
    QStringList rows;
    // Leads to the position of the following read: a first page with cursor 2 makes nextPage() ask
    // for "index 1 cursor 2".
    std::optional<int> nextCursor;
    bool hasMore = false;
    friend bool operator==(const TestPage&, const TestPage&) = default;
};

template <typename Position>
struct TestListState {
    QString user;
    QString search;
    std::optional<TestPage> page;
    bool isLoading = false;
    // Exception pointers compare by the exception object they refer to, so two separate failures
    // with the same text still make unequal states.
    std::exception_ptr error;
    Position paging;
    friend bool operator==(const TestListState&, const TestListState&) = default;
};

// One read the list started: what it asked for, answered when the test says so.
struct Read {
    QString user;
    QString search;
    QString position;
    // Shared with the coroutine that waits on it, because `reads` may move its entries as it grows
    // and the list may end first. The same holds for the answer.
    std::shared_ptr<test::Gate> gate = std::make_shared<test::Gate>();
    std::shared_ptr<std::optional<TestPage>> answer = std::make_shared<std::optional<TestPage>>();

    void answerWith(TestPage page) {
        *answer = std::move(page);
        // Opened last: the waiting coroutine looks at the answer as soon as it resumes, and an
        // empty one counts as a failure.
        gate->open();
    }
    // Leaves the answer empty, which answerOf() turns into an exception.
    void fail() { gate->open(); }
};

QString positionText(const PageCursorStack<int>& paging) {
    // The first page has no cursor and is written as 0, so "index 0 cursor 0" means a read from
    // the start.
    return u"index %1 cursor %2"_s.arg(paging.currentPageIndex).arg(paging.currentCursor().value_or(0));
}
QString positionText(const PageNumber& paging) { return u"page %1"_s.arg(paging.number); }

class SignedInUser : public Notifier<QString> {
public:
    void set(QString user) { setState(std::move(user)); }

protected:
    QString build() override { return u"u1"_s; }
};
const NotifierProvider<SignedInUser> signedInUserProvider;

template <typename Position>
class TestList : public PagedListController<TestListState<Position>, TestPage> {
    using Base = PagedListController<TestListState<Position>, TestPage>;

public:
    using State = TestListState<Position>;
    // Keeps a reference to `reads`, so the vector must outlive the list.
    TestList(std::unique_ptr<DebounceWait> wait, PagedListRules rules, std::vector<Read>& reads, bool failAtOnce)
        : Base(std::move(wait), rules), reads_(reads), failAtOnce_(failAtOnce) {}

    // Hands over a copy of the state with the new text. The text shows at once, while the load
    // waits for the pause to elapse.
    void setSearch(const QString& text) {
        State searched = this->state();
        searched.search = text;
        this->searchLater(std::move(searched));
    }
    void setSearchNow(const QString& text) {
        // Drops a search still waiting for its pause, so that it cannot load after this one.
        this->cancelSearch();
        State searched = this->state();
        searched.search = text;
        this->loadFirstPage(std::move(searched));
    }

protected:
    State build() override {
        State initial;
        initial.user = this->ref().watch(signedInUserProvider);
        return this->start(std::move(initial));
    }
    QCoro::Task<TestPage> fetch(const State& loading) override {
        // Thrown before any task exists, as fetch() is a plain function and not a coroutine. The
        // caller gets the exception from the call itself, and no Read is recorded.
        if (failAtOnce_) throw std::runtime_error("refused at once");
        reads_.push_back({loading.user, loading.search, positionText(loading.paging)});
        return answerOf(reads_.back().gate, reads_.back().answer);
    }
    void take(State& state, TestPage page) override { state.page = std::move(page); }

private:
    // Static, with the pointers taken by value, so the suspended coroutine owns all it needs and
    // never touches the list, which may be gone when the gate opens.
    static QCoro::Task<TestPage> answerOf(std::shared_ptr<test::Gate> gate,
                                          std::shared_ptr<std::optional<TestPage>> answer) {
        co_await *gate;
        if (!*answer) throw std::runtime_error("down");
        co_return **answer;
    }

    std::vector<Read>& reads_;
    bool failAtOnce_;
};

// A page without a cursor is a last page: hasMore is true exactly when a cursor is given.
TestPage pageOf(const QString& row, std::optional<int> nextCursor = std::nullopt) {
    return TestPage{{row}, nextCursor, nextCursor.has_value()};
}

// Gives a null string both for no page and for a page without rows, so the tests can compare
// without checking first.
QString firstRow(const std::optional<TestPage>& page) {
    return page && !page->rows.isEmpty() ? page->rows[0] : QString();
}

template <typename Position>
class PagedListFixture {
public:
    explicit PagedListFixture(PagedListRules rules = {}, bool failAtOnce = false)
        : provider_([this, rules, failAtOnce] {
              // Runs when the provider is first read, in the constructor body, when all members
              // are set up. The list gets the fixture's own wait and reads, which the test
              // controls.
              return std::make_unique<TestList<Position>>(wait.make(), rules, reads, failAtOnce);
          }),
          container_(std::make_unique<ProviderContainer>()) {
        state();  // opened: the first read is out
    }
    // Reads still out end once the list has gone, so no task waits beyond the test.
    ~PagedListFixture() {
        // The container goes first, so the failures below find no list to write to.
        container_.reset();
        for (Read& read : reads) read.fail();
    }

    TestList<Position>& list() { return container_->read(provider_.notifier()); }
    const TestListState<Position>& state() { return container_->read(provider_); }
    ProviderContainer& container() { return *container_; }
    void end() { container_.reset(); }

    // Declared before the container, and so destroyed after it, because the list refers to `reads`
    // until it ends.
    ManualWait wait;
    std::vector<Read> reads;

private:
    NotifierProvider<TestList<Position>> provider_;
    std::unique_ptr<ProviderContainer> container_;
};

using CursorList = PagedListFixture<PageCursorStack<int>>;
using NumberedList = PagedListFixture<PageNumber>;

}  // namespace

TEST(PagedListController, OpensOnItsFirstPageAndPagesByTheCursorsItsPagesHandOut) {
    CursorList fixture;
    EXPECT_TRUE(fixture.state().isLoading);
    ASSERT_EQ(fixture.reads.size(), 1u);
    EXPECT_EQ(fixture.reads[0].position, u"index 0 cursor 0"_s);
    // The page hands out cursor 2, which the next read must carry. The state is checked right
    // after the answer, as opening the gate runs the waiting load on the spot.
    fixture.reads[0].answerWith(pageOf(u"one"_s, 2));
    EXPECT_FALSE(fixture.state().isLoading);
    EXPECT_EQ(firstRow(fixture.state().page), u"one"_s);

    fixture.list().nextPage();
    EXPECT_TRUE(fixture.state().isLoading);
    EXPECT_EQ(firstRow(fixture.state().page), u"one"_s);  // the rows stay while the next page loads
    fixture.reads[1].answerWith(pageOf(u"two"_s));
    EXPECT_EQ(fixture.reads[1].position, u"index 1 cursor 2"_s);
    fixture.list().nextPage();  // the last page names none
    EXPECT_EQ(fixture.reads.size(), 2u);

    // Loads the current position again, so the index and the cursor are those of the read before
    // it.
    fixture.list().refresh();
    EXPECT_EQ(fixture.reads[2].position, u"index 1 cursor 2"_s);
    fixture.reads[2].answerWith(pageOf(u"two again"_s));
    fixture.list().prevPage();
    EXPECT_EQ(fixture.reads[3].position, u"index 0 cursor 0"_s);
    fixture.reads[3].answerWith(pageOf(u"one again"_s, 2));
    fixture.list().prevPage();  // nothing before the first page
    EXPECT_EQ(fixture.reads.size(), 4u);
    EXPECT_EQ(fixture.state().paging, PageCursorStack<int>());
}

TEST(PagedListController, PagesByNumberWhileThePageSaysMoreFollow) {
    NumberedList fixture;
    fixture.reads[0].answerWith(pageOf(u"one"_s, 2));
    fixture.list().nextPage();
    fixture.reads[1].answerWith(pageOf(u"two"_s));
    // Page two came without a cursor, so this call starts no read, and neither does the last
    // prevPage() on page 1. Five loads are asked for, counting the opening one, but only three go
    // out.
    fixture.list().nextPage();
    fixture.list().prevPage();
    fixture.reads[2].answerWith(pageOf(u"one"_s, 2));
    fixture.list().prevPage();
    QStringList asked;
    for (const Read& read : fixture.reads) asked << read.position;
    EXPECT_EQ(asked, (QStringList{u"page 1"_s, u"page 2"_s, u"page 1"_s}));
}

TEST(PagedListController, OnlyTheNewestLoadWritesItsAnswerOrFailure) {
    struct Case {
        const char* name;
        bool staleFails;
    };
    for (const Case c : {Case{"a late answer", false}, Case{"a late failure", true}}) {
        SCOPED_TRACE(c.name);
        CursorList fixture;
        fixture.reads[0].answerWith(pageOf(u"first"_s));
        // The two searches become reads 1 and 2. Read 2 is answered first, so whatever read 1
        // brings afterwards is out of date and must leave rows, error and loading flag alone.
        fixture.list().setSearchNow(u"old"_s);
        fixture.list().setSearchNow(u"new"_s);
        fixture.reads[2].answerWith(pageOf(u"new"_s));
        c.staleFails ? fixture.reads[1].fail() : fixture.reads[1].answerWith(pageOf(u"old"_s));
        EXPECT_EQ(firstRow(fixture.state().page), u"new"_s);
        EXPECT_FALSE(fixture.state().error);
        EXPECT_FALSE(fixture.state().isLoading);
    }
}

TEST(PagedListController, TypingLoadsOnceAfterThePauseWithTheLastText) {
    CursorList fixture;
    fixture.reads[0].answerWith(pageOf(u"first"_s, 2));
    fixture.list().nextPage();
    fixture.reads[1].answerWith(pageOf(u"second"_s));
    // Each text restarts the pause, hence three restarts and still two reads until it elapses.
    for (const QString& text : {u"A"_s, u"AW"_s, u"AWB"_s}) fixture.list().setSearch(text);
    EXPECT_EQ(fixture.state().search, u"AWB"_s);  // at once
    EXPECT_EQ(fixture.reads.size(), 2u);
    EXPECT_EQ(fixture.wait.restarts(), 3);
    fixture.wait.elapse();
    ASSERT_EQ(fixture.reads.size(), 3u);
    EXPECT_EQ(fixture.reads[2].search, u"AWB"_s);
    EXPECT_EQ(fixture.reads[2].position, u"index 0 cursor 0"_s);  // a search starts from the first page

    // A load in between drops the pending search.
    fixture.list().setSearch(u"AWB 2"_s);
    // Makes the fourth read. Had the pending search survived, the elapsed pause would have made a
    // fifth.
    fixture.list().setSearchNow(u"typed over"_s);
    fixture.wait.elapse();
    EXPECT_EQ(fixture.reads.size(), 4u);
}

TEST(PagedListController, AnotherUserStartsAfreshAndTheLastUsersAnswersNeverArrive) {
    CursorList fixture;
    fixture.reads[0].answerWith(pageOf(u"u1 first"_s, 2));
    fixture.list().nextPage();
    fixture.list().setSearch(u"pending"_s);
    // The list's build() watches this provider, so a new user replaces the whole state: search,
    // page and position are lost. Read 1, for the first user, is still out at this point.
    fixture.container().read(signedInUserProvider.notifier()).set(u"u2"_s);
    EXPECT_EQ(fixture.state().user, u"u2"_s);
    EXPECT_TRUE(fixture.state().search.isEmpty());
    EXPECT_FALSE(fixture.state().page.has_value());
    EXPECT_EQ(fixture.state().paging, PageCursorStack<int>());
    fixture.wait.elapse();  // the search typed for the last user went with it
    ASSERT_EQ(fixture.reads.size(), 3u);
    EXPECT_EQ(fixture.reads[2].user, u"u2"_s);

    fixture.reads[1].answerWith(pageOf(u"u1 second"_s));
    // Still loading: the answer to the first user's read must not pass for the answer to read 2.
    EXPECT_TRUE(fixture.state().isLoading);
    fixture.reads[2].answerWith(pageOf(u"u2 first"_s));
    EXPECT_EQ(firstRow(fixture.state().page), u"u2 first"_s);
}

TEST(PagedListController, WhatAFailureLeavesFollowsTheListsRules) {
    struct Case {
        const char* name;
        PagedListRules rules;
        // What firstRow() gives after refresh() and again after the failure; a null string stands
        // for no page.
        QString rowsWhileLoading;
        QString rowsAfterFailure;
    };
    const Case cases[] = {
        {"rows kept", {}, u"first"_s, u"first"_s},
        {"rows cleared", {.keepsPageWhileLoading = false}, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorList fixture(c.rules);
        fixture.reads[0].answerWith(pageOf(u"first"_s, 2));
        fixture.list().refresh();
        EXPECT_EQ(firstRow(fixture.state().page), c.rowsWhileLoading);
        fixture.reads[1].fail();
        EXPECT_TRUE(fixture.state().error);
        EXPECT_FALSE(fixture.state().isLoading);
        EXPECT_EQ(firstRow(fixture.state().page), c.rowsAfterFailure);
        fixture.list().refresh();
        EXPECT_FALSE(fixture.state().error);  // the next load clears it
        fixture.reads[2].answerWith(pageOf(u"back"_s));
        EXPECT_EQ(firstRow(fixture.state().page), u"back"_s);
    }
}

TEST(PagedListController, PagingWhileALoadRunsFollowsTheListsRules) {
    for (const bool idleOnly : {false, true}) {
        SCOPED_TRACE(idleOnly ? "only when idle" : "at any time");
        CursorList fixture({.pagesOnlyWhenIdle = idleOnly});
        fixture.reads[0].answerWith(pageOf(u"first"_s, 2));
        fixture.list().refresh();
        fixture.list().nextPage();
        // The opening read and the refresh make two. The refresh is still out when nextPage() is
        // called, so a third follows only if paging is allowed during a load.
        EXPECT_EQ(fixture.reads.size(), idleOnly ? 2u : 3u);
    }
}

TEST(PagedListController, AReadThatFailsAtOnceAndAListThatEndsWhileReading) {
    // No Read exists to answer here: fetch() throws during the opening load, and the state must
    // already hold the error and no longer be loading.
    CursorList failing({}, true);
    EXPECT_FALSE(failing.state().isLoading);
    EXPECT_TRUE(failing.state().error);

    CursorList ending;
    ending.list().setSearch(u"pending"_s);
    // Ends the list with both a pending search and a read outstanding. Neither the elapsed pause
    // nor the late answer may start a read or touch the destroyed list.
    ending.end();
    ending.wait.elapse();
    ending.reads[0].answerWith(pageOf(u"too late"_s));  // reaches nothing
    EXPECT_EQ(ending.reads.size(), 1u);
}

TEST(PagedListController, ItsViewSeesTheFirstLoadAndAFailureOnlyWhileNoPageIsShown) {
    CursorList fixture;
    EXPECT_TRUE(pagedListValue(fixture.state()).isLoading());
    fixture.reads[0].fail();
    EXPECT_TRUE(pagedListValue(fixture.state()).hasError());
    // With no page to show, a new load takes the place of the error in the view.
    fixture.list().refresh();
    EXPECT_TRUE(pagedListValue(fixture.state()).isLoading());
    fixture.reads[1].answerWith(pageOf(u"shown"_s));
    fixture.list().refresh();
    fixture.reads[2].fail();
    // The state still holds a page when this refresh fails, so the view keeps showing the page and
    // leaves the error out.
    const AsyncValue<TestPage> shown = pagedListValue(fixture.state());
    EXPECT_FALSE(shown.hasError());
    ASSERT_TRUE(shown.hasValue());
    EXPECT_EQ(firstRow(shown.value()), u"shown"_s);
}
