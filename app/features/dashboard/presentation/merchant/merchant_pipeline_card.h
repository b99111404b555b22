#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"

namespace tarvo {

class RebuiltRegion;

// The merchant's shipments by stage: the total, and a tile per stage (all four, even at 0) that opens
// the shipment list filtered on that stage's statuses. Four tiles a row from 560 pixels inside the
// card, else two.
class MerchantPipelineCard : public AppSectionCard {
    Q_OBJECT
public:
    static constexpr int fourInRowFrom = 560;

    explicit MerchantPipelineCard(MerchantPortalSummary summary, QWidget* parent = nullptr);

    int tilesPerRow() const { return tilesPerRow_; }

private:
    void arrangeTiles(int perRow);

    MerchantPortalSummary summary_;
    RebuiltRegion* tiles_;
    int tilesPerRow_ = 2;
};

// Where a stage tile leads: "/shipments" filtered on the stage's statuses, by the stage's place (0-3).
QString pipelineStageRoute(int stage);

}  // namespace tarvo
