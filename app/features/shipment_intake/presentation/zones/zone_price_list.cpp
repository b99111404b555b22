/*
 * Draws the zones as a summary card above a table card. The frames, titles and headings are built
 * once in the constructor; whatever depends on the zones is written by retranslateUi, which
 * setZones calls after storing a new list. Rows are not updated in place: each pass builds a new
 * column and gives it to the RebuiltRegion. A press on a row's button leaves through the callbacks
 * given at construction, with that row's own copy of the zone.
 */
#include "features/shipment_intake/presentation/zones/zone_price_list.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/presentation/zones/zone_rate_text.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

// Reserved as empty space in the heading row and set on each row's button strip, so the text
// columns stop before the buttons in both.
constexpr int zoneRowActionsWidth = 112;  // the edit and delete buttons at a row's end

ThemedText* zoneText(const QString& key, std::function<TextStyle()> style, const QString& text = QString()) {
    auto* shown = new ThemedText(key, std::move(style), 2);
    shown->setText(text);
    return shown;
}

TextStyle zoneNameStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = QFont::Bold;
    return style;
}

TextStyle zoneUnpricedStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = QFont::Bold;
    style.color = AppPalette::amber500;
    return style;
}

// Stacks a label over a value. The value is made by the caller, which keeps the pointer to write
// the number later.
QWidget* zoneHeaderMetric(const TextSource& label, ThemedText* value) {
    return Column{bindText(new ThemedText(QString(), [] { return AppType::label(); }), &ThemedText::setText, label),
                  value}
        .spacing(AppSpace::s4)
        .build();
}

}  // namespace

// count_, average_ and rows_ must all exist before the closing retranslateUi call, which writes to
// each of them.
ZonePriceList::ZonePriceList(std::function<void(const Zone&)> onEdit, std::function<void(const Zone&)> onDelete,
                             QWidget* parent)
    : View(parent), onEdit_(std::move(onEdit)), onDelete_(std::move(onDelete)) {
    count_ = zoneText(u"zone-count"_s, [] { return AppType::metric(); });
    average_ = zoneText(u"zone-average-rate"_s, [] { return AppType::metric(); });
    auto* title = bindText(new ThemedText(QString(), [] { return AppType::sectionTitle(); }), &ThemedText::setText,
                           u"المناطق والمدن"_s, u"Regions & Cities"_s);
    auto* header = new CardFrame;
    Row{Flex{1, title}, zoneHeaderMetric(bilingual(u"عدد المناطق"_s, u"Total Regions"_s), count_),
        zoneHeaderMetric(bilingual(u"متوسط السعر"_s, u"Average Rate"_s), average_)}
        .spacing(AppSpace::s24)
        .padding(AppSpace::s20)
        .attachTo(header);
    const auto heading = [](const QString& ar, const QString& en) {
        return bindText(new ThemedText(QString(), [] { return AppType::label(); }), &ThemedText::setText, ar, en);
    };
    rows_ = new RebuiltRegion;
    auto* table = new CardFrame;
    // The shares 2 and 1 are repeated in zoneRow. Change them together, or the headings no longer
    // stand over their columns.
    Column{Row{Flex{2, heading(u"المنطقة / المدينة"_s, u"Region / City"_s)},
               Flex{1, heading(u"السعر والوزن"_s, u"Rate & Weight"_s)}, Space{zoneRowActionsWidth}}
               .padding(AppSpace::s16, AppSpace::s12),
           new ThemeDivider, rows_}
        .attachTo(table);
    Column{header, table}.spacing(AppSpace::s16).attachTo(this);
    // Fills the view from the still empty zones_, so it shows a count of 0 and the empty message
    // until setZones is called.
    retranslateUi();
}

// A plain mean in which each zone weighs the same: base costs of 50, 70 and 0 give 40.
double ZonePriceList::averageRate(const QList<Zone>& zones) {
    // Without this return an empty list would divide 0 by 0, and the header would get NaN to
    // format.
    if (zones.isEmpty()) return 0;
    double total = 0;
    for (const Zone& zone : zones) total += zone.baseCost;
    return total / double(zones.size());
}

// Keeps a copy, because retranslateUi rebuilds the rows from zones_ and can run again without a
// new list from the caller.
void ZonePriceList::setZones(const QList<Zone>& zones) {
    zones_ = zones;
    retranslateUi();
}

// Rewrites both figures and rebuilds all the rows. The row texts are plain strings fixed when a
// row is made, so a change of language needs new rows.
void ZonePriceList::retranslateUi() {
    count_->setText(QString::number(zones_.size()));
    average_->setText(AppCurrency::format(averageRate(zones_)));
    std::vector<LayoutItem> rows;
    if (zones_.isEmpty()) {
        auto* empty = zoneText(
            u"zone-list-empty"_s, [] { return AppType::secondary(); },
            trText(u"مفيش مناطق أو أسعار شحن لسه"_s, u"No regions or shipping rates configured yet"_s));
        rows.emplace_back(Column{empty}.padding(AppSpace::s16).build());
    }
    for (qsizetype i = 0; i < zones_.size(); ++i) {
        // A divider goes before each row but the first, so 3 zones get 2 dividers and none hangs
        // at the end.
        if (i > 0) rows.emplace_back(new ThemeDivider);
        rows.emplace_back(zoneRow(zones_[i]));
    }
    rows_->setContent(Column{std::move(rows)}.build());
}

QWidget* ZonePriceList::zoneRow(const Zone& zone) {
    // A base cost of zero means that no price was set yet, not that delivery is free; the row then
    // shows the amber text in place of an amount.
    const bool priced = zone.baseCost > 0;
    auto* rate = priced ? zoneText(
                              QString(), [] { return AppType::body(); }, AppCurrency::format(zone.baseCost))
                        : zoneText(u"zone-no-price-"_s + QString::number(zone.id), zoneUnpricedStyle,
                                   trText(u"من غير سعر"_s, u"No price"_s));
    const QString weight = zoneAmountText(zone.freeWeightKg);
    const QString extra = zoneAmountText(zone.extraWeightCost);
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    // With 1 kg included and an extra cost of 5.5 this reads "Includes 1 kg, then 5.50", the
    // currency and "per extra kg". Without an extra cost the included weight changes nothing and
    // is left out.
    const QString fee =
        zone.extraWeightCost > 0
            ? trText(u"يشمل "_s + weight + u" كجم، ثم "_s + extra + u" "_s + currency + u" لكل كجم إضافي"_s,
                     u"Includes "_s + weight + u" kg, then "_s + extra + u" "_s + currency + u" per extra kg"_s)
            : trText(u"بدون رسوم وزن إضافي"_s, u"No extra-weight fee"_s);
    // The buttons outlive this call, and zone refers to an element of zones_ that the next
    // setZones replaces. The lambdas therefore capture this copy and not the reference.
    const Zone shown = zone;
    auto* edit = new AppIconButton(AppGlyph::edit, trText(u"تعديل الأسعار"_s, u"Edit Rates"_s),
                                   [this, shown] { onEdit_(shown); });
    auto* remove = new AppIconButton(
        AppGlyph::trash, trText(u"حذف المنطقة"_s, u"Delete Region"_s), [this, shown] { onDelete_(shown); }, 20,
        AppPalette::red500);
    // The id in the key tells the buttons of one row from those of another.
    withKey(edit, u"zone-edit-"_s + QString::number(zone.id));
    withKey(remove, u"zone-delete-"_s + QString::number(zone.id));
    auto* actions = Row{Stretch{}, edit, remove}.build();
    actions->setFixedWidth(zoneRowActionsWidth);
    return Row{Flex{2, zoneText(QString(), zoneNameStyle, zone.name)},
               Flex{1, Column{rate, zoneText(
                                        QString(), [] { return AppType::caption(); }, fee)}
                           .spacing(AppSpace::s2)},
               actions}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16, AppSpace::s8)
        .build();
}

}  // namespace tarvo
