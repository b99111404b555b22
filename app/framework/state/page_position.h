#pragma once

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// Where a paged list stands when it pages by the cursors its pages hand out, so that it can go forward
// and back: entry i loads page i, entry 0 is none (the first page) and the last entry is the cursor of
// the page shown. A page names the one after it by its `nextCursor` (an optional cursor).
template <typename Cursor>
struct PageCursorStack {
    QList<std::optional<Cursor>> cursorStack{std::nullopt};
    int currentPageIndex = 0;

    const std::optional<Cursor>& currentCursor() const { return cursorStack.last(); }
    // Back to the first page.
    void reset() { *this = PageCursorStack(); }
    void push(const Cursor& next) {
        cursorStack.append(next);
        ++currentPageIndex;
    }
    // One page back; none before the first.
    void pop() {
        if (currentPageIndex == 0) return;
        cursorStack.removeLast();
        --currentPageIndex;
    }
    // Where the page after `page` stands, when `page` names one.
    template <typename Page>
    std::optional<PageCursorStack> after(const Page& page) const {
        if (!page.nextCursor) return std::nullopt;
        PageCursorStack next = *this;
        next.push(*page.nextCursor);
        return next;
    }
    // Where the page before stands; none on the first page.
    std::optional<PageCursorStack> before() const {
        if (currentPageIndex == 0) return std::nullopt;
        PageCursorStack previous = *this;
        previous.pop();
        return previous;
    }

    friend bool operator==(const PageCursorStack&, const PageCursorStack&) = default;
};

// Where a paged list stands when it pages by number: the page shown, from 1. A page tells by its
// `hasMore` that another follows.
struct PageNumber {
    int number = 1;

    void reset() { number = 1; }
    template <typename Page>
    std::optional<PageNumber> after(const Page& page) const {
        if (!page.hasMore) return std::nullopt;
        return PageNumber{number + 1};
    }
    std::optional<PageNumber> before() const {
        if (number <= 1) return std::nullopt;
        return PageNumber{number - 1};
    }

    friend bool operator==(const PageNumber&, const PageNumber&) = default;
};

}  // namespace tarvo
