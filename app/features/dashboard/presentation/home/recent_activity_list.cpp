/*
 * Turns the JSON list of recent shipments into a column of rows under a section heading. Each row
 * reads its fields through one tolerant lookup, so an incomplete entry still gets a row with blank
 * parts. The heading follows a language switch by itself, but the other texts are fixed when
 * built, so the owner has to call again to translate them.
 */
#include "features/dashboard/presentation/home/recent_activity_list.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/home/dashboard_section_title.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int activityTileSize = 38;
constexpr int activityIconSize = 20;

// Gives an empty string when the item is not an object, the key is absent or its value is null;
// any other value goes through `jsonText`. The object check comes first because the lookup by key
// is meant for objects.
QString activityText(const Json& item, const char* key) {
    if (!item.is_object()) return {};
    const auto found = item.find(key);
    return found == item.end() || found->is_null() ? QString() : jsonText(*found);
}

QWidget* activityTile() {
    return new PaintedArea(
        [](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::blue600, 0.1)));
            p.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
            // The 20 wide icon is centred in the 38 wide square, which leaves 9 on each side.
            const QSizeF side(activityIconSize, activityIconSize);
            materialIcon(u"local_shipping"_s, [] { return AppPalette::blue600; })
                .paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(activityTileSize, activityTileSize));
}

QWidget* activityRow(const Json& item) {
    auto* title = new ThemedText(u"recent-activity-row-title"_s, [] { return AppType::body(); });
    title->setText(trText(u"الشحنة"_s, u"Shipment"_s) + u' ' + activityText(item, "tracking_number"));
    auto* detail = new ThemedText(u"recent-activity-row-detail"_s, [] { return AppType::secondary(); });
    detail->setText(activityText(item, "customer_name") + u" - "_s +
                    ShipmentStatusLabel::forAnyValue(activityText(item, "status")));
    auto* date = new ThemedText(u"recent-activity-row-date"_s, [] { return AppType::caption(); });
    // Keeps what stands before the first `T`, so a text of the form `date T time` loses its time.
    // A text without a `T` is shown whole, and no time zone conversion takes place.
    date->setText(activityText(item, "created_at").section(u'T', 0, 0));
    return withKey(Row{activityTile(), Flex{1, Column{title, detail}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, date}}
                       .spacing(AppSpace::s12)
                       .build(),
                   u"recent-activity-row"_s);
}

}  // namespace

QWidget* recentActivityList(const Json& items) {
    std::vector<LayoutItem> lines{dashboardSectionTitle(
        u"recent-activity"_s, bilingual(u"أحدث العمليات"_s, u"Recent Activity"_s), AppPalette::blue600)};
    // Whatever is not an array, such as null or an object, is treated like an empty list, so the
    // loop below only walks real array entries.
    if (!items.is_array() || items.empty()) {
        auto* empty = new ThemedText(u"recent-activity-empty"_s, [] { return AppType::secondary(); });
        empty->setText(trText(u"مفيش حركة لسه"_s, u"No recent activity yet"_s));
        empty->setHorizontalAlignment(Qt::AlignHCenter);
        lines.emplace_back(empty);
    } else {
        for (const Json& item : items) lines.emplace_back(activityRow(item));
    }
    return withKey(Column{std::move(lines)}.spacing(AppSpace::s12).build(), u"recent-activity-list"_s);
}

}  // namespace tarvo
