#pragma once

#include "framework/view/item_list_layout.h"

#include <functional>
#include <optional>

namespace tarvo {

// How cards stand at one width: columns of equal width with the gaps between them.
struct CardColumns {
    int columns = 1;
    int horizontalGap = 0;
    int verticalGap = 0;

    friend bool operator==(const CardColumns&, const CardColumns&) = default;
};

// Cards in reading order, in as many equal columns as `rule` gives for the width offered; a short last
// row keeps the card width. Each row is as tall as its tallest card (or every card `fixedHeight`), and
// hidden cards take no cell, so a filter shows and hides cards without rebuilding them.
class CardColumnsLayout : public ItemListLayout {
public:
    explicit CardColumnsLayout(std::function<CardColumns(int width)> rule,
                               std::optional<int> fixedHeight = std::nullopt, QWidget* parent = nullptr);

    // What the rule gives at the width the layout has now.
    CardColumns current() const { return rule_(geometry().width()); }

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the cards out in `rect` (moving them only when `apply`) and returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    std::function<CardColumns(int)> rule_;
    std::optional<int> fixedHeight_;
};

}  // namespace tarvo
