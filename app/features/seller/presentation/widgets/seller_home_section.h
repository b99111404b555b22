#pragma once

#include "framework/view/view.h"

namespace tarvo {

// The seller-mode card of the staff home. It has nothing to show yet and takes no room.
class SellerHomeSection : public View {
    Q_OBJECT
public:
    explicit SellerHomeSection(QWidget* parent = nullptr);
};

}  // namespace tarvo
