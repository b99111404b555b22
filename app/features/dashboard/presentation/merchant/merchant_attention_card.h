#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

namespace tarvo {

// What needs the merchant: stuck shipments, returns delivered to him and returns on their way, each row
// only while its count is above 0 and each opening the merchant's returns; a green all-clear line when
// none applies.
class MerchantAttentionCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit MerchantAttentionCard(const MerchantPortalSummary& summary, QWidget* parent = nullptr);
};

}  // namespace tarvo
