/*
 * Holds two ready-made states, an empty text and a page with the stops, and setStops switches
 * between them. The stops live in stops_, the model the lazy list reads; each RouteStopTile is
 * filled from its row by setStop. Callbacks read their data when pressed: a tile's map button
 * passes the stop the tile holds, and the open button passes the model's current items. The
 * constructor wires this up once and ends by setting an empty list.
 */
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
#include "framework/view/lazy_list.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Diameter of the number badge. Its corner radius is half of this, 15, which makes the square a
// circle.
constexpr int badgeSize = 30;

// One stop: its number, area and address, and its map button.
class RouteStopTile : public FilledBox {
public:
    // A tile is built without a stop. setStop fills the labels and the stop that the map button
    // hands over.
    explicit RouteStopTile(std::function<void(const Shipment&)> onMap)
        : FilledBox([] {
              return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rMedium};
          }) {
        setObjectName(u"courier-route-stop"_s);
        auto* badge = new FilledBox([] { return FilledBox::Look{AppPalette::blue600, 0, badgeSize / 2.0}; });
        badge->setFixedSize(badgeSize, badgeSize);
        number_ = courierText(u"courier-route-stop-number"_s, [] {
            return TarvoFonts::Options{.color = AppPalette::white, .fontSize = 13, .fontWeight = 800};
        });
        number_->setHorizontalAlignment(Qt::AlignHCenter);
        Center{number_}.attachTo(badge);
        place_ = courierText(u"courier-route-stop-area"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 700};
        });
        address_ = courierText(
            u"courier-route-stop-address"_s,
            [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
        // The handler reads stop_ at the time of the press, not at construction, so after another
        // setStop the same button opens the newer stop.
        map_ = withKey(new AppIconButton(
                           materialIcon(u"map"_s, [] { return AppPalette::blue600; }), QString(),
                           [this, onMap = std::move(onMap)] {
                               if (onMap) onMap(stop_);
                           },
                           20, AppPalette::blue600),
                       u"courier-route-stop-map"_s);
        bindToolTip(map_, u"خريطة"_s, u"Map"_s);
        Row{badge, Flex{1, Column{place_, address_}.spacing(AppSpace::s2)}, map_}
            .spacing(AppSpace::s12)
            .padding(AppSpace::s12)
            .attachTo(this);
    }

    // Keeps a copy of the stop for the map button and writes the labels from the same argument, so
    // what is read and what is opened belong together.
    void setStop(int number, const Shipment& stop) {
        stop_ = stop;
        number_->setText(QString::number(number));
        // A missing area and an empty one count the same: both fall back to the city.
        const QString area = stop.customerArea.value_or(QString());
        place_->setText(area.isEmpty() ? stop.customerCity : area);
        address_->setText(stop.customerAddress);
        // Must come after the place text is set, because it reads that label back. Stop 3 in Maadi
        // is announced as "3 Maadi".
        setAccessibleName(QString::number(number) + u" "_s + place_->text());
    }

private:
    Shipment stop_;
    ThemedText* number_;
    ThemedText* place_;
    ThemedText* address_;
    AppIconButton* map_;
};

}  // namespace

CourierRoutePanel::CourierRoutePanel(std::function<void(const QList<Shipment>&)> onOpenRoute,
                                     std::function<void(const Shipment&)> onOpenMap, QWidget* parent)
    : View(parent) {
    setObjectName(u"courier-route-panel"_s);
    auto* empty = bindText(
        courierText(
            u"courier-route-empty"_s,
            [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 3),
        bilingual(u"مفيش شحنات معاك علشان نعرض المسار"_s, u"No active shipments available for route planning"_s));
    empty->setHorizontalAlignment(Qt::AlignHCenter);
    empty_ = Center{empty}.padding(AppSpace::s24).build();

    list_ = withKey(new LazyList, u"courier-route-stops"_s);
    list_->setSpacing(AppSpace::s12);
    // The list gets a pointer to the member, so later changes go through stops_ and the list
    // itself is not replaced.
    list_->setModel(&stops_);
    // The first function makes a tile with its own copy of onOpenMap, the second fills it for a
    // row. Rows count from 0 and stops from 1, so row 0 shows number 1.
    list_->setRows<RouteStopTile>([onOpenMap] { return new RouteStopTile(onOpenMap); },
                                  [this](RouteStopTile& tile, int row) { tile.setStop(row + 1, stops_.at(row)); });
    // The items are read from the model on the press, so the route opened is the one last given to
    // setStops.
    auto* open =
        courierFilledButton(u"courier-route-open"_s, bilingual(u"فتح المسار المقترح"_s, u"Open Suggested Route"_s),
                            u"navigation"_s, AppPalette::blue600, 52, 15, [this, onOpenRoute = std::move(onOpenRoute)] {
                                if (onOpenRoute) onOpenRoute(stops_.items());
                            });
    auto* heading = bindText(
        courierText(
            u"courier-route-heading"_s,
            [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800}; }),
        bilingual(u"المسار المقترح"_s, u"Suggested Route"_s));
    auto* body =
        new AppPageBody(Column{open, heading, list_, Stretch{}}.spacing(AppSpace::s12).build(), AppPageBody::fullWidth);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    body_ = body;
    Column{empty_, Flex{1, body_}}.attachTo(this);
    // Brings both parts into a valid first state: the empty text shows and the page is hidden
    // until stops arrive.
    setStops({});
}

// Can be called again with each new reading of the stops; no widget is created here.
void CourierRoutePanel::setStops(const QList<Shipment>& stops) {
    // A non-empty list equal to the current one leaves the model untouched, so the rows are not
    // refreshed for nothing. A changed list, or an empty one, is handed to the model.
    if (stops != stops_.items() || stops.isEmpty()) stops_.setItems(stops);
    // The two conditions are opposites, so exactly one of the text and the page is set visible.
    empty_->setVisible(stops.isEmpty());
    body_->setVisible(!stops.isEmpty());
}

}  // namespace tarvo
