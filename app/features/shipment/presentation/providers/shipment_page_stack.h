#pragma once

#include "features/shipment/data/models/shipment_page_cursor.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// The cursors that led to the page shown, so a list can go forward and back: entry i loads page i,
// entry 0 is none (the first page) and the last entry is the cursor of the page shown.
struct ShipmentPageStack {
    QList<std::optional<ShipmentPageCursor>> cursorStack{std::nullopt};
    int currentPageIndex = 0;

    const std::optional<ShipmentPageCursor>& currentCursor() const { return cursorStack.last(); }
    // Back to the first page.
    void reset() { *this = ShipmentPageStack(); }
    void push(const ShipmentPageCursor& next) {
        cursorStack.append(next);
        ++currentPageIndex;
    }
    // One page back; none before the first.
    void pop() {
        if (currentPageIndex == 0) return;
        cursorStack.removeLast();
        --currentPageIndex;
    }

    friend bool operator==(const ShipmentPageStack&, const ShipmentPageStack&) = default;
};

}  // namespace tarvo
