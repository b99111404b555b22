#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/branches/data/models/branch_shipment_models.h"

#include <functional>

namespace tarvo {

class AppButton;

// What a manifest card's buttons do; the cancel also gets its button, busy while the cancel runs.
struct ManifestCardActions {
    std::function<void(const BranchTransferManifest&)> details;
    std::function<void(const BranchTransferManifest&)> receive;
    std::function<void(const BranchTransferManifest&, AppButton*)> cancel;
};

// One transfer manifest of the transfers tab: number and status, route, dates, the counts of a closed
// manifest, who made and received it, and its actions: details always; receive on an open incoming one
// when the user may act; cancel on an open outgoing one when the user may cancel it; a closed one says
// it is complete or cancelled. Names and numbers are shown as plain text.
class BranchManifestCard : public AppSectionCard {
    Q_OBJECT
public:
    BranchManifestCard(const BranchTransferManifest& manifest, bool incoming, bool mayAct, bool mayCancel,
                       const ManifestCardActions& actions, QWidget* parent = nullptr);
};

}  // namespace tarvo
