#include "features/dashboard/presentation/merchant/merchant_return_card.h"

#include "core/router/page_routes.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "features/dashboard/presentation/merchant/portal_action_row.h"
#include "features/dashboard/presentation/merchant/portal_icon_tile.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "features/dashboard/presentation/merchant/return_stage_chip.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int cardTileSide = 42;
constexpr int cardTileIconSize = 22;
constexpr int cardChevronSize = 16;
}  // namespace

MerchantReturnCard::MerchantReturnCard(MerchantReturnRow row, QWidget* parent)
    : CardFrame(parent), row_(std::move(row)) {
    setObjectName(u"return-card"_s);
    const MerchantReturnRow& r = row_;
    auto* tracking = new ThemedText(u"return-card-tracking"_s, [] { return AppType::cardTitle(); });
    tracking->setText(r.trackingNumber);
    auto* consignee = new ThemedText(u"return-card-consignee"_s, [] { return AppType::secondary(); });
    consignee->setText(consigneeLine(r.customerName, r.city));
    auto* fee = bindText(new ThemedText(u"return-card-fee"_s, [] { return AppType::caption(); }),
                         [amount = r.returnShippingFee] { return returnFeeText(amount); });
    std::vector<LayoutItem> facts{returnStageChip(r.stage), fee};
    if (r.isPartialReturn)
        facts.emplace_back(bindText(new ThemedText(u"return-card-partial"_s, [] { return AppType::caption(); }),
                                    [pieces = r.receivedQuantity] { return partialReturnText(pieces); }));
    auto* date = new ThemedText(u"return-card-date"_s, [] { return AppType::caption(); });
    date->setText(portalDate(r.createdAt));
    Row{portalIconTile(materialIcon(u"assignment_return"_s, {}), returnStageColour(r.stage), cardTileSide, cardTileIconSize),
        Flex{1, Column{tracking, consignee, Wrap{std::move(facts)}.spacing(AppSpace::s8, AppSpace::s4)}.spacing(
                    AppSpace::s4)},
        Column{date, Align{Qt::AlignTrailing, forwardChevron(cardChevronSize)}, Stretch{}}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(this);
    tapToOpen(this, [id = r.returnId] { pushPortalRoute(merchantReturnDetailRoute(id)); });
}

}  // namespace tarvo
