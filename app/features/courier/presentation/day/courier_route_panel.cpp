#include "features/courier/presentation/day/courier_route_panel.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int badgeSize = 30;

QWidget* stopBadge(int number) {
    auto* badge = new FilledBox([] { return FilledBox::Look{AppPalette::blue600, 0, badgeSize / 2.0}; });
    badge->setFixedSize(badgeSize, badgeSize);
    auto* text = courierText(u"courier-route-stop-number"_s, [] {
        return TarvoFonts::Options{.color = AppPalette::white, .fontSize = 13, .fontWeight = 800};
    });
    text->setText(QString::number(number));
    text->setHorizontalAlignment(Qt::AlignHCenter);
    Center{text}.attachTo(badge);
    return badge;
}

QWidget* routeStopTile(int number, const Shipment& shipment, std::function<void()> onMap) {
    const QString area = shipment.customerArea.value_or(QString());
    auto* place = courierText(u"courier-route-stop-area"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 700};
    });
    place->setText(area.isEmpty() ? shipment.customerCity : area);
    auto* address = courierText(u"courier-route-stop-address"_s,
                                [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
    address->setText(shipment.customerAddress);
    auto* map = withKey(new AppIconButton(materialIcon(u"map"_s, [] { return AppPalette::blue600; }), QString(),
                                          std::move(onMap), 20, AppPalette::blue600),
                        u"courier-route-stop-map"_s);
    bindToolTip(map, u"خريطة"_s, u"Map"_s);
    auto* tile = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rMedium}; });
    Row{stopBadge(number), Flex{1, Column{place, address}.spacing(AppSpace::s2)}, map}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(tile);
    return withKey(tile, u"courier-route-stop"_s);
}

}  // namespace

CourierRoutePanel::CourierRoutePanel(QList<Shipment> shipments, std::function<void()> onOpenRoute,
                                     std::function<void(const Shipment&)> onOpenMap, QWidget* parent)
    : View(parent) {
    setObjectName(u"courier-route-panel"_s);
    if (shipments.isEmpty()) {
        auto* empty = bindText(courierText(u"courier-route-empty"_s,
                                           [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 3),
                               bilingual(u"مفيش شحنات معاك علشان نعرض المسار"_s,
                                         u"No active shipments available for route planning"_s));
        empty->setHorizontalAlignment(Qt::AlignHCenter);
        Center{empty}.padding(AppSpace::s24).attachTo(this);
        return;
    }
    std::vector<LayoutItem> rows;
    rows.emplace_back(courierFilledButton(u"courier-route-open"_s, bilingual(u"فتح المسار المقترح"_s, u"Open Suggested Route"_s),
                                          u"navigation"_s, AppPalette::blue600, 52, 15, std::move(onOpenRoute)));
    rows.emplace_back(bindText(courierText(u"courier-route-heading"_s, [] {
                                   return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800};
                               }),
                               bilingual(u"المسار المقترح"_s, u"Suggested Route"_s)));
    for (qsizetype index = 0; index < shipments.size(); ++index) {
        const Shipment stop = shipments[index];
        rows.emplace_back(routeStopTile(int(index) + 1, stop, [onOpenMap, stop] {
            if (onOpenMap) onOpenMap(stop);
        }));
    }
    rows.emplace_back(Stretch{});
    auto* body = new AppPageBody(Column{std::move(rows)}.spacing(AppSpace::s12).build(), AppPageBody::fullWidth);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{Flex{1, body}}.attachTo(this);
}

}  // namespace tarvo
