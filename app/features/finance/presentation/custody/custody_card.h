#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/courier_custody_page.h"

namespace tarvo {

// One courier of the custody list: who, where the courier's settlement stands and whether the cash is
// over the limit, the cash held against the limit, the runsheets waiting, and the way to the courier's
// transactions and to the active runsheet's settlement.
class CustodyCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit CustodyCard(CourierCustodyRow row, QWidget* parent = nullptr);

    // The chip's colour for a settlement state: amber, sky, red, else green.
    static quint32 settlementStateTone(const QString& state);

private:
    CourierCustodyRow row_;
};

}  // namespace tarvo
