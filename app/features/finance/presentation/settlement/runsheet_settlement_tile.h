#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/operations/data/models/runsheets/runsheet.h"

#include <optional>

namespace tarvo {

// One runsheet of the warehouse's cash settlement list: the courier (or "unknown"), the status, the
// collected total (the expected one while nothing is collected), the delivered and returned counts and
// the date; its button, "inspect" for a runsheet in returns receiving and "settle" otherwise, opens the
// runsheet's page on top of the list.
class RunsheetSettlementTile : public AppSectionCard {
    Q_OBJECT
public:
    RunsheetSettlementTile(Runsheet runsheet, std::optional<QString> courierName, QWidget* parent = nullptr);

    const Runsheet& runsheet() const { return runsheet_; }

private:
    Runsheet runsheet_;
};

// The five lines under the card's title, in the warehouse's Arabic.
QString runsheetSettlementTileLines(const Runsheet& runsheet, const std::optional<QString>& courierName);

}  // namespace tarvo
