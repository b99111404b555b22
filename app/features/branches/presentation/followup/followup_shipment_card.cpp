/*
 * Builds one tappable card from a shipment row, reading its texts once in the constructor, so a
 * changed row needs a new card. The follow-up text helpers supply the wording; the start column
 * stretches over the width that the status column leaves.
 */
#include "features/branches/presentation/followup/followup_shipment_card.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/shipment_status_value_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/followup/followup_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

FollowupShipmentCard::FollowupShipmentCard(const Json& row, std::function<void()> onOpen, QWidget* parent)
    : View(parent) {
    setObjectName(u"followup-shipment-"_s + followupRowText(row, "id"));
    std::vector<LayoutItem> start{
        styledText(u"followup-shipment-tracking"_s, followupRowText(row, "tracking_number"),
                   [] { return AppType::cardTitle(); }),
        styledText(u"followup-shipment-customer"_s, followupCustomerLine(row), [] { return AppType::secondary(); })};
    // Added only when there is a manifest to name, because an empty text would still be an item of
    // the column and bring its spacing with it.
    if (const QString transit = followupTransitLine(row); !transit.isEmpty())
        start.emplace_back(styledText(u"followup-shipment-transit"_s, transit,
                                      [] { return AppType::caption().withColor(AppPalette::amber500); }));
    auto* status = withKey(new ShipmentStatusValueBadge(followupRowText(row, "status")), u"followup-shipment-status"_s);
    auto* card = new AppSectionCard(Row{
        Flex{1, Column{std::move(start)}.spacing(AppSpace::s4)},
        Column{Align{Qt::AlignTrailing, status},
               styledText(u"followup-shipment-created"_s, followupCreatedDay(row), [] { return AppType::caption(); })}
            .spacing(AppSpace::s4)}
                                        .spacing(AppSpace::s12)
                                        .build());
    Column{card}.attachTo(this);
    // The handler is moved out of the parameter here, so onOpen must not be used after this line.
    tapToOpen(this, std::move(onOpen));
}

}  // namespace tarvo
