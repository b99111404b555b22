/*
 * Keeps a layout's items in a list and marks the layout stale when the list changes; an index
 * outside the list yields null, which is also what ends the destructor's loop.
 */
#include "framework/view/item_list_layout.h"

namespace tarvo {

ItemListLayout::ItemListLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }

ItemListLayout::~ItemListLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ItemListLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

int ItemListLayout::count() const { return int(items_.size()); }

QLayoutItem* ItemListLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ItemListLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    // From here on the caller owns the item.
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

}  // namespace tarvo
