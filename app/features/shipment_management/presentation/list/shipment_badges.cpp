/*
 * Builds small status chips from a shipment. The transit chip is worked out here from the
 * shipment's own fields, while the settlement chip takes its label, colour, glyph and tooltip from
 * one MerchantSettlementVisual. Each chip is created without a parent, so the caller has to place
 * it in a layout or delete it.
 */
#include "features/shipment_management/presentation/list/shipment_badges.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/merchant_settlement_visual.h"
#include "framework/view/view.h"

namespace tarvo {

QWidget* shipmentInTransitBadge(const Shipment& shipment) {
    if (!shipment.inTransitToHubId) return nullptr;
    const QString hub = QString::number(*shipment.inTransitToHubId);
    auto* chip = withKey(new AppStatusChip(trText(u"فرع #"_s, u"Hub #"_s) + hub), u"shipment-in-transit-badge"_s);
    chip->setColor(AppPalette::blue600);
    chip->setIcon(glyphIcon(AppGlyph::truck));
    chip->setDense(true);
    QString tip = trText(u"في الطريق إلى فرع #"_s, u"In transit to Hub #"_s) + hub;
    // A missing or an empty manifest number adds nothing, so no separator is left dangling: hub 4
    // with manifest M-12 reads "In transit to Hub #4 · M-12", without one it ends at "#4".
    if (shipment.inTransitManifestNumber && !shipment.inTransitManifestNumber->isEmpty())
        tip += u" · "_s + *shipment.inTransitManifestNumber;
    chip->setToolTip(tip);
    return chip;
}

QWidget* merchantSettlementBadge(const Shipment& shipment, const std::optional<MerchantSettlementState>& state,
                                 bool loading) {
    const MerchantSettlementVisual visual = MerchantSettlementVisual::of(shipment, state, loading);
    auto* chip = withKey(new AppStatusChip(visual.label), u"shipment-settlement-badge"_s);
    chip->setColor(visual.color);
    chip->setIcon(glyphIcon(visual.glyph));
    chip->setToolTip(visual.description);
    return chip;
}

}  // namespace tarvo
