#pragma once

#include "framework/async/debouncer.h"
#include "framework/async/newest_only.h"
#include "framework/async/outcome.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"
#include "framework/state/state_during_build.h"

#include <qcoro/qcorotask.h>
#include <memory>
#include <utility>

namespace tarvo {

// What sets paged lists apart.
struct PagedListRules {
    // The rows shown stay while the next load runs and after it fails; otherwise every load clears them.
    bool keepsPageWhileLoading = true;
    // Next and previous do nothing while a load runs.
    bool pagesOnlyWhenIdle = false;
};

// The base of a list read a page at a time: a notifier over a state `S` that holds at least
//   std::optional<Page> page;  bool isLoading;  std::exception_ptr error;  Position paging;
// where the position is a PageCursorStack (paging by cursor) or a PageNumber (paging by number), and
// whatever the query is made of. Only the newest load writes its answer or failure: an answer overtaken
// by a later load, by a new start or by the controller's end is dropped. A search waits until typing
// has paused (a timer of its delay, or a wait the test ends by hand). Its lifetime is that of what
// build() watches: a subclass watches the provider that changes with the signed-in user and calls
// `start`, so another user begins afresh and an answer meant for the last one never arrives.
//   class ArchiveController : public PagedListController<ArchiveState, Page> {
//   public:
//       ArchiveController() : PagedListController(timedWait(400ms)) {}
//       void setSearch(const QString& text) { searchLater(copyWithSearch(state(), text)); }
//   protected:
//       State build() override { repository_ = ref().watch(repositoryProvider); return start(State()); }
//       QCoro::Task<Page> fetch(const State& s) override { return readPage(repository_, s.query(), s.paging); }
//       void take(State& s, Page page) override { s.page = std::move(page); }
//   };
template <typename S, typename Answer>
class PagedListController : public Notifier<S> {
public:
    using State = S;

    // The page shown, read again.
    void refresh() { load(this->state()); }
    // Nothing when the page shown names no page after it, or before the first page.
    void nextPage() {
        if (!mayPage() || !this->state().page) return;
        if (auto position = this->state().paging.after(*this->state().page)) moveTo(std::move(*position));
    }
    void prevPage() {
        if (!mayPage()) return;
        if (auto position = this->state().paging.before()) moveTo(std::move(*position));
    }

protected:
    explicit PagedListController(std::unique_ptr<DebounceWait> searchWait, PagedListRules rules = {})
        : search_(std::move(searchWait)), rules_(rules) {}

    // Starts reading the page `loading.paging` names for the query `loading` holds. `loading` changes
    // once the read has started: a coroutine copies what it needs, as it must not keep `this` either.
    virtual QCoro::Task<Answer> fetch(const S& loading) = 0;
    // Puts a read's answer into the state.
    virtual void take(S& state, Answer answer) = 0;
    // What else every load resets in the state it starts with (a selection of the rows shown).
    virtual void resetForLoad(S&) const {}

    // For build(): drops a pending search and the reads still out and loads the page `initial` names.
    // Returns what build() returns.
    S start(S initial) {
        search_.cancel();
        markLoading(initial);
        return duringBuild_.run(std::move(initial), [&] { read(); });
    }
    // Loads the page `next.paging` names, with `next` as the state meanwhile.
    void load(S next) {
        markLoading(next);
        publish(std::move(next));
        read();
    }
    void loadFirstPage(S next) {
        next.paging.reset();
        load(std::move(next));
    }
    // Sets `next` at once and loads the first page of the state in force once typing has paused.
    void searchLater(S next) {
        this->setState(std::move(next));
        search_.call([this] { loadFirstPage(this->state()); });
    }
    void cancelSearch() { search_.cancel(); }

private:
    bool mayPage() const { return !rules_.pagesOnlyWhenIdle || !this->state().isLoading; }

    void moveTo(decltype(S::paging) position) {
        S next = this->state();
        next.paging = std::move(position);
        load(std::move(next));
    }

    void markLoading(S& next) const {
        next.isLoading = true;
        next.error = nullptr;
        if (!rules_.keepsPageWhileLoading) next.page.reset();
        resetForLoad(next);
    }

    void read() {
        reads_.start([this] { return fetch(current()); },
                     [this](detail::Outcome<Answer> outcome) {
                         S next = current();
                         next.isLoading = false;
                         if (outcome.failed())
                             next.error = outcome.error();
                         else
                             take(next, outcome.take());
                         publish(std::move(next));
                     },
                     "Reading a page of a list");
    }

    // While build() runs, the state it will return.
    const S& current() const { return duringBuild_.running() ? duringBuild_.pending() : this->state(); }
    void publish(S next) {
        if (!duringBuild_.keep(next)) this->setState(std::move(next));
    }

    Debouncer search_;
    PagedListRules rules_;
    StateDuringBuild<S> duringBuild_;
    NewestOnly reads_;  // last: its answers stop before the members they use go
};

// A paged list's state as the async value of its page, for the view that shows it: loading until the
// first page or failure, the failure while no page is shown, else the page (a later load's failure keeps
// the rows and shows none).
template <typename S>
auto pagedListValue(const S& state) -> AsyncValue<typename decltype(S::page)::value_type> {
    using Value = AsyncValue<typename decltype(S::page)::value_type>;
    if (state.page) return Value::data(*state.page);
    if (state.error) return Value::error(state.error);
    return Value::loading();
}

}  // namespace tarvo
