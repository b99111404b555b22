/*
 * Builds the seller's home card from the carriers report: four figure tiles, then the busiest
 * carriers or a prompt to add one. The section watches the report provider, and follow turns each
 * state into a hidden section, a spinner or the drawn card. For a value it stores the report in
 * report_ and gives the region a callback to body(), which makes new widgets from that report on
 * each call. Tiles and buttons leave the page through push, which asks the router for a location.
 */
#include "features/seller/presentation/widgets/seller_home_section.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr int homeLoadingHeight = 120;
constexpr int homeTileWidth = 220;
constexpr int homeTileIconSize = 22;
constexpr int homeTileValueSize = 24;
constexpr int homeHeavyWeight = 800;
constexpr int homeCarriersShown = 4;
constexpr qreal homeTileTint = 0.08;

struct HomeTile {
    QString key;
    QString value;
    QString label;
    QString icon;
    quint32 colour;
    // An empty text leaves the action label out; the tile can still be tapped.
    QString action;
    std::function<void()> open;
};

QWidget* homeTile(const HomeTile& tile) {
    // The callbacks below outlive this call, and `tile` may be a temporary, so they capture a copy
    // of the colour.
    const quint32 colour = tile.colour;
    auto* box = withKey(new FilledBox([colour] {
                            return FilledBox::Look{.fill = color_space::withOpacity(colour, homeTileTint),
                                                   .border = color_space::withOpacity(colour, 0.25),
                                                   .radius = AppRadius::rMedium};
                        }),
                        tile.key);
    auto* value = new ThemedText(tile.key + u"-value"_s, [] {
        TextStyle style = AppType::body();
        style.fontWeight = homeHeavyWeight;
        style.fontSize = homeTileValueSize;
        return style;
    });
    value->setText(tile.value);
    auto* label = new ThemedText(tile.key + u"-label"_s, [] { return AppType::caption(); }, 2);
    label->setText(tile.label);
    std::vector<LayoutItem> top{new TintedIconView(materialIcon(tile.icon, [colour] { return colour; }), homeTileIconSize,
                                                   [colour] { return colour; }),
                                Stretch{}};
    if (!tile.action.isEmpty()) {
        auto* action = new ThemedText(tile.key + u"-action"_s, [colour] {
            TextStyle style = AppType::label().withColor(colour);
            return style;
        });
        action->setText(tile.action);
        top.push_back(action);
    }
    Column{Row{std::move(top)}.spacing(AppSpace::s6), value, label}.spacing(AppSpace::s6).padding(AppSpace::s12).attachTo(box);
    box->setFixedWidth(homeTileWidth);
    // Gives the tile one spoken name made of both texts, such as "Orders ready to hand over: 5".
    box->setAccessibleName(tile.label + u": "_s + tile.value);
    tapToOpen(box, tile.open);
    return box;
}

QWidget* carrierLine(const SellerCarrier& carrier) {
    auto* name = new ThemedText(u"seller-home-carrier-name"_s, [] { return AppType::body(); });
    name->setText(carrier.name);
    auto* figures = new ThemedText(u"seller-home-carrier-figures"_s, [] { return AppType::caption(); });
    figures->setText(sellerHomeCarrierLine(carrier));
    const double balance = carrier.money.balance;
    auto* money = new ThemedText(u"seller-home-carrier-balance"_s, [balance] {
        TextStyle style = AppType::body();
        style.fontWeight = homeHeavyWeight;
        // Only a negative balance turns red; zero and above keep the body colour.
        if (balance < 0) style.color = AppPalette::red500;
        return style;
    });
    money->setText(AppCurrencyBuildContext().formatMoney(balance));
    auto* line = Row{new TintedIconView(materialIcon(u"local_shipping"_s, [] { return AppColors::textSubOn(); }), 20,
                                        [] { return AppColors::textSubOn(); }),
                     Flex{1, Column{name, figures}.spacing(AppSpace::s2)}, money}
                     .spacing(AppSpace::s10)
                     .build();
    // The carrier's id makes the name distinct per line, while the texts inside share the same
    // names on each line.
    line->setObjectName(u"seller-home-carrier-"_s + carrier.id);
    return line;
}

}  // namespace

SellerHomeSection::SellerHomeSection(QWidget* parent)
    : ConsumerView(parent), region_(withKey(new RebuiltRegion, u"seller-home-region"_s)) {
    setObjectName(u"seller-home-section"_s);
    Column{region_, Stretch{}}.padding(AppSpace::s24, AppSpace::s16).attachTo(this);
    watch(sellerReportProvider, [this](const AsyncValue<SellerCarriersReport>& report) { follow(report); });
    releaseSellerReportWith(this, container());
}

void SellerHomeSection::follow(const AsyncValue<SellerCarriersReport>& report) {
    // Tested before the value, so a report that carries an error hides the section whatever else
    // it holds.
    if (report.hasError()) {
        region_->clear();
        return collapseWhenEmpty(this, true);
    }
    // Undoes the collapse of an earlier error, so the section comes back when loading starts again
    // or a value arrives.
    collapseWhenEmpty(this, false);
    if (!report.hasValue()) {
        auto* spinner = withKey(new ProgressSpinner(28, 3, AppPalette::blue600), u"seller-home-loading"_s);
        auto* box = Center{spinner}.build();
        // A fixed height keeps room for the spinner while there is no content to give the region
        // its size.
        box->setFixedHeight(homeLoadingHeight);
        region_->setContent(box);
        return;
    }
    // Must come before setDrawn, because body() reads report_.
    report_ = report.value();
    // The region gets a way to build the card and not a finished one, since the texts are
    // translated and the money is formatted while body() runs.
    region_->setDrawn([this] { return body(); });
}

QWidget* SellerHomeSection::body() const {
    const AppCurrencyBuildContext money;
    const qint64 ready = report_.readyToHand;
    std::vector<LayoutItem> tiles;
    // The count decides both the label and the target: 0 shows no action and opens the
    // create-shipment route, while 5 shows "Hand over" and opens the handover route. `ready` is
    // captured by value, so the tap matches the number on the tile.
    tiles.push_back(homeTile({u"seller-home-ready"_s, QString::number(ready),
                              trText(u"أوردر جاهز يتسلم"_s, u"Orders ready to hand over"_s), u"inventory_2"_s,
                              AppPalette::blue600, ready >= 1 ? trText(u"سلمهم"_s, u"Hand over"_s) : QString(),
                              [this, ready] { push(ready < 1 ? createShipmentRoute() : carrierHandoverRoute({}, true)); }}));
    tiles.push_back(homeTile({u"seller-home-still-out"_s, QString::number(report_.withCarrier),
                              trText(u"لسه مع شركات الشحن"_s, u"Still out with carriers"_s), u"local_shipping"_s,
                              AppPalette::sky500, trText(u"ارفع شيت"_s, u"Upload sheet"_s),
                              [this] { push(carrierStatementRoute()); }}));
    tiles.push_back(homeTile({u"seller-home-returns"_s, QString::number(report_.returnsWaiting()),
                              trText(u"مرتجع لسه مارجعلكش"_s, u"Returns not back yet"_s), u"assignment_return"_s,
                              AppPalette::amber500, trText(u"استلام مرتجع"_s, u"Receive"_s),
                              [this] { push(carrierReturnsRoute()); }}));
    // The amount is formatted here, so the tile takes it as plain text like the counts of the
    // other three.
    tiles.push_back(homeTile({u"seller-home-money"_s, money.formatMoney(report_.moneyWithCarriers()),
                              trText(u"فلوسك عند شركات الشحن"_s, u"Your money with carriers"_s), u"payments"_s,
                              AppPalette::emerald500, trText(u"التفاصيل"_s, u"Details"_s),
                              [this] { push(carriersRoute()); }}));

    std::vector<LayoutItem> items{Key{u"seller-home-tiles"_s, Wrap{std::move(tiles)}.spacing(AppSpace::s12)}};
    if (report_.carriers.isEmpty()) {
        auto* prompt = new ThemedText(u"seller-home-prompt"_s, [] { return AppType::body(); }, 3);
        prompt->setText(trText(u"ضيف شركات الشحن اللي بتشتغل معاها عشان تسلمها أوردرات وتتابعها."_s,
                               u"Add the carriers you work with to hand them orders and follow them."_s));
        auto* add = withKey(new AppButton(trText(u"ضيف شركة شحن"_s, u"Add a carrier"_s), [this] { push(carriersRoute()); },
                                          AppButtonVariant::secondary),
                            u"seller-home-add-carrier"_s);
        items.push_back(Row{Flex{1, prompt}, add}.spacing(AppSpace::s12));
    } else {
        // Sorted in a copy, which leaves the report's own order alone; body() is const and could
        // not sort it in place.
        QList<SellerCarrier> carriers = report_.carriers;
        // Most orders handed over come first, and the stable sort keeps the report's order for
        // equal counts. Counts of 7, 3, 7, 9 and 1 become 9, 7, 7, 3 and 1, and the loop below
        // shows the first four.
        std::stable_sort(carriers.begin(), carriers.end(),
                         [](const SellerCarrier& a, const SellerCarrier& b) { return a.handed > b.handed; });
        // The smaller of the two limits ends the loop, so two carriers give two lines and nothing
        // is read past the end.
        for (qsizetype at = 0; at < std::min<qsizetype>(carriers.size(), homeCarriersShown); ++at)
            items.push_back(carrierLine(carriers[at]));
    }

    auto* all = withKey(new AppButton(trText(u"كل شركات الشحن"_s, u"All carriers"_s), [this] { push(carriersRoute()); },
                                      AppButtonVariant::tertiary),
                        u"seller-home-all-carriers"_s);
    // The button is made outside the column because it goes into the card's header as the trailing
    // widget, and it is there with or without carriers.
    all->setCompact(true);
    auto* card = withKey(new AppSectionCard, u"seller-home-card"_s);
    card->setTitle(trText(u"متجرك النهارده"_s, u"Your store today"_s));
    // Only the day and month are passed on, so the subtitle gets no year even when the period
    // crosses one.
    const QDate from = report_.from.date();
    const QDate to = report_.to.date();
    card->setSubtitle(sellerHomeSubtitle(from.day(), from.month(), to.day(), to.month()));
    card->setTrailing(all);
    card->setChild(Column{std::move(items)}.spacing(AppSpace::s12).build());
    return card;
}

// The router is read at the moment of the tap and not kept. The method is const so that the
// callbacks made in the const body() can call it.
void SellerHomeSection::push(const QString& location) const { read(routerProvider)->push(location); }

}  // namespace tarvo
