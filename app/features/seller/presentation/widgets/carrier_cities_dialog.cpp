/*
 * Draws a carrier's figures city by city in a read-only dialog. showCarrierCitiesDialog gives a
 * RebuiltRegion a closure over a copy of the cities, and citiesContent turns them into either an
 * empty message or a column of rows from carrierCityRow. The dialog yields no value, so awaiting
 * it only waits for it to close.
 */
#include "features/seller/presentation/widgets/carrier_cities_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int cityRateBarHeight = 6;
constexpr int cityRateWeight = 800;

QWidget* citiesContent(const QList<SellerCityStats>& cities) {
    if (cities.isEmpty()) {
        auto* none = new ThemedText(u"carrier-cities-empty"_s, [] { return AppType::body(); }, 3);
        none->setText(trText(u"مفيش أوردرات معاها في الفترة دي."_s, u"No orders with it in this period."_s));
        return none;
    }
    std::vector<LayoutItem> rows;
    for (const SellerCityStats& city : cities) {
        // The divider goes in before each row except the first, so three cities give five items
        // and none trails at the end.
        if (!rows.empty()) rows.push_back(new ThemeDivider);
        rows.push_back(carrierCityRow(city));
    }
    return Column{std::move(rows)}.spacing(AppSpace::s10).build();
}

}  // namespace

QWidget* carrierCityRow(const SellerCityStats& city) {
    // The rate is copied out so that the style and colour closures below, which can run after this
    // function returns, hold no reference to the city.
    const std::optional<double> rate = city.deliveryRate;
    auto* name = new ThemedText(u"carrier-city-name"_s, [] { return AppType::cardTitle(); });
    name->setText(city.city);
    auto* rateText = new ThemedText(u"carrier-city-rate"_s, [rate] {
        TextStyle style = AppType::body().withColor(deliveryRateColour(rate));
        style.fontWeight = cityRateWeight;
        return style;
    });
    // A city without a rate shows a dash, which keeps it apart from a city whose rate is really
    // 0%.
    rateText->setText(rate ? sellerPercent(*rate) + u'%' : u"—"_s);
    auto* figures = new ThemedText(u"carrier-city-figures"_s, [] { return AppType::caption(); }, 2);
    figures->setText(cityFiguresLine(city.handed, city.delivered, city.returned, city.withCarrier));
    // The bar takes a fraction while the rate is a percentage, so 75 becomes 0.75. A missing rate
    // fills nothing, but the colour closure still gets the empty optional and not a zero.
    auto* row = Column{Row{Flex{1, name}, rateText}.spacing(AppSpace::s8),
                       rateBar(rate.value_or(0) / 100, [rate] { return deliveryRateColour(rate); }, cityRateBarHeight,
                               u"carrier-city-bar"_s),
                       figures}
                    .spacing(AppSpace::s6)
                    .build();
    row->setObjectName(u"carrier-city-row"_s);
    return row;
}

QCoro::Task<> showCarrierCitiesDialog(QWidget* context, SellerCarrier carrier) {
    auto* content = withKey(new RebuiltRegion, u"carrier-cities"_s);
    // citiesContent creates new widgets on every call, so the region can draw again from its own
    // copy of the list. The empty message is picked by language at that moment.
    content->setDrawn([cities = carrier.cities] { return citiesContent(cities); });
    auto* done = bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"carrier-cities-done"_s),
                          u"تمام"_s, u"Done"_s);
    // The handler is set after construction because it needs the button's own pointer to find the
    // dialog to dismiss.
    done->setOnPressed([done] { AppDialog::dismissHolding(done); });
    AppDialogParts parts;
    parts.title = carrierCitiesTitle(carrier.name);
    parts.content = content;
    parts.actions = {done};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"map"_s, [] { return AppColors::textOn(); });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
