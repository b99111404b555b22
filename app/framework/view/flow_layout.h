#pragma once

#include "framework/view/item_list_layout.h"

#include <functional>

namespace tarvo {

// Places items in reading order and starts a new line when the next one does not fit: left to right, or
// from the right edge in a right-to-left widget. Items keep their size hint, narrowed to the line when
// wider (never below their minimum); each line is as tall as its tallest item. With Qt::AlignVCenter in
// the layout's alignment, shorter items stand centred in their line's height, else at its top.
class FlowLayout : public ItemListLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);

    void setHorizontalSpacing(int px);
    int horizontalSpacing() const { return horizontalSpacing_; }
    void setVerticalSpacing(int px);
    int verticalSpacing() const { return verticalSpacing_; }
    // Both spacings; reads -1 while they differ.
    void setSpacing(int px) override;
    int spacing() const override;

    // Tiles: every item as wide as `rule` says for the width inside the margins (at most that width), and
    // the items of a line as tall as its tallest.
    void setTileWidth(std::function<int(int available)> rule);

    void addLayout(QLayout* layout);

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    // The size of all items on one line.
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (moving them only when `apply`) and returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    std::function<int(int)> tileWidth_;
    int horizontalSpacing_ = 0;
    int verticalSpacing_ = 0;
};

}  // namespace tarvo
