#pragma once

#include "core/widgets/icons/app_glyph.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;
struct MerchantSettlementState;

// How far a shipment's merchant payout has come, as its badge shows it: label, tooltip text, icon, colour.
struct MerchantSettlementVisual {
    QString label;
    QString description;
    AppGlyph glyph;
    quint32 color;

    // Delivered, partly delivered and returned shipments come to a merchant settlement; others do not yet.
    static bool isEligible(const Shipment& shipment);
    static MerchantSettlementVisual of(const Shipment& shipment, const std::optional<MerchantSettlementState>& state,
                                       bool loading);
};

}  // namespace tarvo
