#include "features/dashboard/presentation/merchant/merchant_pipeline_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

namespace tarvo {

namespace {

constexpr int stageIconSize = 22;
constexpr qreal countSize = 24;

struct PipelineStage {
    QString ar;
    QString en;
    qint64 MerchantPortalSummary::*count;
    quint32 colour;
    QString icon;
    QList<ShipmentStatus> statuses;
};

QList<PipelineStage> pipelineStages() {
    using S = ShipmentStatus;
    return {
        {u"مستنية الاستلام"_s, u"Awaiting pickup"_s, &MerchantPortalSummary::awaitingPickup, AppPalette::slate600,
         u"storefront"_s, {S::created, S::pendingPickup}},
        {u"داخل المخزن"_s, u"In warehouse"_s, &MerchantPortalSummary::inWarehouse, AppPalette::blue600,
         u"warehouse"_s, {S::inWarehouse, S::lineInWarehouse}},
        {u"مع المندوب"_s, u"With courier"_s, &MerchantPortalSummary::inDelivery, AppPalette::cyan500,
         u"delivery_dining"_s, {S::processing, S::outForDelivery, S::rescheduled}},
        {u"مرتجعات في الطريق"_s, u"Returns in transit"_s, &MerchantPortalSummary::returnsPending,
         AppPalette::amber500, u"assignment_return"_s, {S::returned, S::returnInWarehouse}},
    };
}

// A stage: its icon, the count large and the label, on an 8 % tint of its colour.
QWidget* stageTile(const PipelineStage& stage, qint64 count, int index) {
    const quint32 colour = stage.colour;
    auto* tile = withKey(new FilledBox([colour] {
                             return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.08),
                                                    .radius = AppRadius::rMedium};
                         }),
                         u"pipeline-stage-"_s + QString::number(index));
    auto* icon = new TintedIconView(materialIcon(stage.icon, {}), stageIconSize, [colour] { return colour; });
    auto* number = new ThemedText(u"pipeline-stage-count"_s, [] {
        TextStyle style = AppType::metric();
        style.fontSize = countSize;
        return style;
    });
    number->setText(QString::number(count));
    auto* label = bindText(new ThemedText(u"pipeline-stage-label"_s, [] { return AppType::label(); }, 2), stage.ar,
                           stage.en);
    Column{icon, number, label}.spacing(AppSpace::s6).padding(AppSpace::s12).attachTo(tile);
    tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the row shares its width evenly
    tapToOpen(tile, [index] { pushPortalRoute(pipelineStageRoute(index)); });
    return tile;
}

}  // namespace

QString pipelineStageRoute(int stage) {
    ShipmentQuery query;
    query.statuses = pipelineStages().value(stage).statuses;
    return shipmentDeepLinkUri(query);
}

MerchantPipelineCard::MerchantPipelineCard(MerchantPortalSummary summary, QWidget* parent)
    : AppSectionCard(nullptr, parent), summary_(std::move(summary)), tiles_(new RebuiltRegion) {
    setObjectName(u"pipeline-card"_s);
    bindText(this, &AppSectionCard::setTitle, u"شحناتك دلوقتي"_s, u"Your shipments now"_s);
    auto* all = withKey(new AppButton(QString(), [] { pushPortalRoute(shipmentsRoute()); }, AppButtonVariant::tertiary),
                        u"pipeline-all-shipments"_s);
    all->setCompact(true);
    bindText(all, u"كل الشحنات"_s, u"All shipments"_s);
    setTrailing(all);
    auto* total = bindText(new ThemedText(u"pipeline-total"_s,
                                          [] {
                                              TextStyle style = AppType::body();
                                              style.fontWeight = 800;
                                              return style;
                                          }),
                           [total = summary_.totalShipments] { return totalShipmentsLine(total); });
    setChild(Column{total, tiles_}.spacing(AppSpace::s12).build());
    auto* watcher =
        new WidthClassWatcher(tiles_, {fourInRowFrom}, [this](int widthClass) { arrangeTiles(widthClass == 1 ? 4 : 2); });
    arrangeTiles(watcher->widthClass() == 1 ? 4 : 2);
}

void MerchantPipelineCard::arrangeTiles(int perRow) {
    tilesPerRow_ = perRow;
    std::vector<QWidget*> tiles;
    int index = 0;
    for (const PipelineStage& stage : pipelineStages()) {
        tiles.push_back(stageTile(stage, summary_.*stage.count, index));
        ++index;
    }
    if (perRow == 4) {
        tiles_->setContent(Row{Flex{1, tiles[0]}, Flex{1, tiles[1]}, Flex{1, tiles[2]}, Flex{1, tiles[3]}}
                               .spacing(AppSpace::s8)
                               .build());
        return;
    }
    tiles_->setContent(Column{Row{Flex{1, tiles[0]}, Flex{1, tiles[1]}}.spacing(AppSpace::s8),
                              Row{Flex{1, tiles[2]}, Flex{1, tiles[3]}}.spacing(AppSpace::s8)}
                           .spacing(AppSpace::s8)
                           .build());
}

}  // namespace tarvo
