#pragma once

#include "core/widgets/page_frame/app_section_card.h"

namespace tarvo {

// The three ways a merchant without shipments starts: one by hand, a spreadsheet, or a connected store.
class MerchantGetStartedCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit MerchantGetStartedCard(QWidget* parent = nullptr);
};

}  // namespace tarvo
