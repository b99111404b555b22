#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

namespace tarvo {

// One runsheet of the settlement queue: its number and courier with where the settlement stands, the
// delivery counts, the backend's money figures (and, once closed, what was handed over and the
// variance), then one amber line per blocker. A tap opens the runsheet's settlement.
class SettlementCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit SettlementCard(RunsheetSettlementPreview preview, QWidget* parent = nullptr);

    // "/finance/settlements/<runsheet id>".
    QString route() const;

private:
    RunsheetSettlementPreview preview_;
};

}  // namespace tarvo
