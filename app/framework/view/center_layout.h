#pragma once

#include <QtWidgets/QGridLayout>

namespace tarvo {

// One item centred in the room it is given, as a grid with an aligned cell, but whose height for a width
// is the item's at the width it is placed at: a centred item takes its hint's width (never more than the
// room), while a grid measures it at the whole room's width, so a wrapped text narrower than the room was
// given the height it would need one room wide and cut.
class CenterLayout : public QGridLayout {
public:
    using QGridLayout::QGridLayout;

    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;

private:
    // The width the item gets inside `width` (margins included), as its aligned placement gives it.
    int placedWidth(const QLayoutItem* item, int width) const;
};

}  // namespace tarvo
