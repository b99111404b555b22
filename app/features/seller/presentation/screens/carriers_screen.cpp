/*
 * Shows the carriers' figures for a chosen period and starts the work around them: handing over
 * orders, uploading sheets, receiving returns, adding and editing carriers. The header and period
 * chips are built once, while the figures are drawn anew from report_. choosePeriod() sets
 * sellerPeriodProvider; the report's states then pass through the AsyncValueView, which covers the
 * old period's figures while the new ones load. A loaded report reaches showReport(), which stores
 * it and lets drawReport() build the banner, totals and cards. Actions open another route or
 * launch a dialog as a task.
 */
#include "features/seller/presentation/screens/carriers_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/add_carrier_dialog.h"
#include "features/seller/presentation/widgets/carrier_card.h"
#include "features/seller/presentation/widgets/carrier_changes.h"
#include "features/seller/presentation/widgets/carrier_cities_dialog.h"
#include "features/seller/presentation/widgets/carrier_transfer_dialog.h"
#include "features/seller/presentation/widgets/edit_carrier_dialog.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <algorithm>

namespace tarvo {

namespace {

// The two limits are compared with a width that includes the page's side padding, not with the
// bare width of the card grid.
constexpr int threeCardsFrom = 1280;
constexpr int twoCardsFrom = 820;
constexpr int cardGap = 12;
// Used twice: as the body's padding and, in drawReport(), to get from the grid's width back to the
// page's. The two must stay equal or the column limits shift.
constexpr int gridSide = 16;
constexpr qreal bannerTint = 0.08;

// Gives the label in the language current at the call, so retranslateUi() asks for it again after
// a change.
QString periodLabel(SellerPeriod period) {
    switch (period) {
    case SellerPeriod::thisMonth:
        return trText(u"الشهر ده"_s, u"This month"_s);
    case SellerPeriod::lastMonth:
        return trText(u"الشهر اللي فات"_s, u"Last month"_s);
    case SellerPeriod::last7Days:
        return trText(u"آخر 7 أيام"_s, u"Last 7 days"_s);
    case SellerPeriod::last30Days:
        return trText(u"آخر 30 يوم"_s, u"Last 30 days"_s);
    }
    // Reached for a value outside the listed ones. The switch has no default, which lets compilers
    // warn when a period is added without a label.
    return {};
}

// Widget keys must not follow the language, so they come from here and not from periodLabel(). For
// example, the chip for last7Days gets the key "carriers-period-last-7-days".
QString periodKey(SellerPeriod period) {
    switch (period) {
    case SellerPeriod::thisMonth:
        return u"this-month"_s;
    case SellerPeriod::lastMonth:
        return u"last-month"_s;
    case SellerPeriod::last7Days:
        return u"last-7-days"_s;
    case SellerPeriod::last30Days:
        return u"last-30-days"_s;
    }
    return {};
}

// Collects the names for the add dialog. A set holds a repeated name once.
QSet<QString> carrierNames(const QList<SellerCarrier>& carriers) {
    QSet<QString> names;
    for (const SellerCarrier& carrier : carriers) names.insert(carrier.name);
    return names;
}

// The overview shows the new carrier once the report is read again.
QCoro::Task<> addCarrier(QWidget* context, ProviderContainer& container, QSet<QString> existing) {
    // The dialog's result is not used here, unlike on the statement page, where the new carrier
    // becomes the chosen one. The set is moved on because the coroutine owns its own copy.
    co_await showAddCarrierDialog(context, container, std::move(existing));
}

// One colour serves both the icon and the item. It is captured by value, since the icon's callback
// can run after this function has returned.
AppKpiItem figure(const QString& label, const QString& value, const QString& icon, quint32 colour) {
    return {label, value, materialIcon(icon, [colour] { return colour; }), colour};
}

}  // namespace

// Limits are inclusive and tested from the widest down: 1280 gives 3 columns, 1279 gives 2, 820
// still gives 2 and 819 gives 1.
int CarriersScreen::columnsFor(int width) {
    if (width >= threeCardsFrom) return 3;
    if (width >= twoCardsFrom) return 2;
    return 1;
}

// Orders active carriers first, then by orders handed over, most first, then by name. A stopped
// carrier with 90 orders therefore comes after an active one with 2. The list is taken by value,
// so the caller's keeps its order.
QList<SellerCarrier> carriersInCardOrder(QList<SellerCarrier> carriers) {
    // Stable, so carriers equal in all three fields stay in the report's order and do not change
    // places between draws.
    std::stable_sort(carriers.begin(), carriers.end(), [](const SellerCarrier& a, const SellerCarrier& b) {
        if (a.isActive != b.isActive) return a.isActive;
        if (a.handed != b.handed) return a.handed > b.handed;
        // A plain comparison by character code, not by the rules of a language, so the order is
        // the same in Arabic and English.
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    return carriers;
}

// Builds the fixed frame of the page: header, period chips and refresh button stay, while figures_
// is the one region whose content is replaced by each report. The whole body sits inside the
// report's view.
CarriersScreen::CarriersScreen(QWidget* parent) : ConsumerView(parent), figures_(withKey(new RebuiltRegion, u"carriers-figures"_s)) {
    setObjectName(u"carriers-screen"_s);
    auto* header = withKey(new AppPageHeader, u"carriers-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"شركات الشحن"_s, u"Carriers"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"سلمت كل شركة كام أوردر، وسلمت كام ورجعت كام، ومعاها من فلوسك كام."_s,
             u"What each carrier got, delivered and returned, and how much of your money it holds."_s);
    header->setIcon(materialIcon(u"local_shipping"_s, [] { return AppColors::textSubOn(); }));
    auto* handOver = bindText(withKey(new AppButton({}, [this] { push(carrierHandoverRoute()); },
                                                    AppButtonVariant::primary),
                                      u"carriers-hand-over"_s),
                              u"سلم أوردرات"_s, u"Hand over orders"_s);
    handOver->setIcon(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::white; }));
    header->setPrimaryAction(handOver);
    // Shared shape of the secondary header buttons: a key, a text bound to both languages and an
    // icon in the theme's text colour.
    const auto headerAction = [](const QString& key, const QString& ar, const QString& en, const QString& icon,
                                 std::function<void()> onPressed) -> QWidget* {
        auto* button = bindText(withKey(new AppButton({}, std::move(onPressed), AppButtonVariant::secondary), key), ar,
                                en);
        button->setIcon(materialIcon(icon, [] { return AppColors::textOn(); }));
        return button;
    };
    header->setActions(
        {headerAction(u"carriers-upload-sheet"_s, u"ارفع شيت شركة الشحن"_s, u"Upload carrier sheet"_s,
                      u"upload_file"_s, [this] { push(carrierStatementRoute()); }),
         headerAction(u"carriers-receive-returns"_s, u"استلام مرتجع"_s, u"Receive returns"_s, u"assignment_return"_s,
                      [this] { push(carrierReturnsRoute()); }),
         headerAction(u"carriers-add"_s, u"ضيف شركة شحن"_s, u"Add carrier"_s, u"add"_s, [this] {
             // The names are read from report_ at the press, so they match the latest report
             // shown. Before the first one arrives the set is empty.
             launch(addCarrier(this, container(), carrierNames(report_.carriers)), "Adding a carrier");
         })});

    // Each chip goes into two lists: chips_ keeps its period with it for marking and translating
    // later, and the local list hands it to the layout.
    std::vector<LayoutItem> chips;
    for (const SellerPeriod period : everySellerPeriod) {
        // The period is captured by value, because the loop variable is gone by the time the chip
        // is pressed. The chip gets its text from retranslateUi() at the end of the constructor.
        AppButton* chip = sellerChoiceChip(u"carriers-period-"_s + periodKey(period), [this, period] { choosePeriod(period); });
        chips_.emplace_back(period, chip);
        chips.push_back(chip);
    }
    // Invalidating the provider has the report read again for the same period. periodChanging_
    // stays false here, so the states of that read pass through the view's filter as they come.
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, trText(u"تحديث"_s, u"Refresh"_s),
                                              [this] { container().invalidate(sellerReportProvider); }),
                            u"carriers-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    auto* chipRow = Row{Flex{1, Wrap{std::move(chips)}.spacing(AppSpace::s8)}, Align{Qt::AlignTop, refresh}}
                        .spacing(AppSpace::s8)
                        .build();

    auto* body = withKey(new AppPageBody(Column{header, chipRow, figures_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"carriers-body"_s);
    body->setContentPadding(QMargins(gridSide, gridSide, gridSide, gridSide));
    auto* report = withKey(
        new AsyncValueView(
            sellerReportProvider,
            [this](const AsyncValue<SellerCarriersReport>& state) {
                // Another period shows the loading view, not the last period's figures.
                if (!state.isLoading()) periodChanging_ = false;
                // Follows the line that lowers the flag, so the first finished state of the new
                // period, a value or an error, gets through. While the state is still loading, it
                // is replaced by a bare loading state, which carries no earlier figures.
                if (periodChanging_) return AsyncValue<SellerCarriersReport>::loading();
                return state;
            },
            body,
            {.show = [this](const SellerCarriersReport& value) { showReport(value); },
             .loading = bilingual(u"بنجهز أرقام شركات الشحن…"_s, u"Loading carriers…"_s)},
            nullptr, container()),
        u"carriers-report"_s);
    Column{Flex{1, report}}.attachTo(this);
    // Keeps the chips right when the period is changed from somewhere other than this page's
    // chips.
    watch(sellerPeriodProvider, [this](const SellerPeriod& chosen) {
        for (const auto& [period, chip] : chips_) markSellerChoice(chip, period == chosen);
    });
    // The refresh key does the same as the refresh button.
    onRefreshKey(this, [this] { container().invalidate(sellerReportProvider); });
    releaseSellerReportWith(this, container());
    // Gives the chips their first texts; they have none until this call.
    retranslateUi();
}

// Changes the period in the shared provider. The page keeps no copy of its own, apart from the
// flag that a change is under way.
void CarriersScreen::choosePeriod(SellerPeriod period) {
    // Raised before set(), whose change may bring the loading state to the filter at once.
    // Pressing the period already chosen leaves it down: with no other period to load, the current
    // figures should not give way to the loading view.
    if (read(sellerPeriodProvider) != period) periodChanging_ = true;
    container().read(sellerPeriodProvider.notifier()).set(period);
    for (const auto& [each, chip] : chips_) markSellerChoice(chip, each == period);
}

void CarriersScreen::showReport(const SellerCarriersReport& report) {
    // Kept as a member because drawReport() reads it whenever the region draws, which may be after
    // this call has ended, and the header's add button takes the carriers' names from it.
    report_ = report;
    // Hands over a way to draw, not a finished widget, so the region can build the content again
    // from the same report.
    figures_->setDrawn([this] { return drawReport(); });
}

// Builds a new widget tree from report_ on every call and keeps no pointer to it. Texts and money
// are formatted during the draw, so they show the language and currency of that moment.
QWidget* CarriersScreen::drawReport() {
    const AppCurrencyBuildContext money;
    std::vector<LayoutItem> items;
    // With nothing ready to hand over, the banner is left out altogether and the totals come
    // first.
    if (report_.readyToHand > 0) {
        auto* banner = withKey(new FilledBox([] {
                                   return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::blue600, bannerTint),
                                                          .border = color_space::withOpacity(AppPalette::blue600, 0.3),
                                                          .radius = AppRadius::rMedium};
                               }),
                               u"carriers-ready-banner"_s);
        auto* text = new ThemedText(u"carriers-ready-text"_s, [] { return AppType::body(); }, 3);
        text->setText(sellerReadyBanner(report_.readyToHand));
        // Opens the handover with no carrier chosen, as the first argument is empty; the button on
        // a carrier's card passes that carrier's id there.
        auto* go = withKey(new AppButton(trText(u"سلمهم"_s, u"Hand them over"_s),
                                         [this] { push(carrierHandoverRoute({}, true)); },
                                         AppButtonVariant::secondary),
                           u"carriers-ready-hand-over"_s);
        Row{new TintedIconView(materialIcon(u"inventory_2"_s, [] { return AppPalette::blue600; }), 22,
                               [] { return AppPalette::blue600; }),
            Flex{1, text}, go}
            .spacing(AppSpace::s12)
            .padding(AppSpace::s12)
            .attachTo(banner);
        items.push_back(banner);
    }
    // No rate is not the same as a rate of zero: an empty value shows a dash, while 0 shows as a
    // percentage. The check also has to come before the value is taken out.
    const QString rate = report_.deliveryRate ? sellerPercent(*report_.deliveryRate) + u'%' : u"—"_s;
    items.push_back(withKey(
        new AppKpiStrip({figure(trText(u"اتسلم لشركات الشحن"_s, u"Handed to carriers"_s), QString::number(report_.handed),
                                u"outbox"_s, AppPalette::blue600),
                         figure(trText(u"اتسلم للعميل"_s, u"Delivered"_s), QString::number(report_.delivered),
                                u"task_alt"_s, AppPalette::emerald500),
                         figure(trText(u"رجع"_s, u"Returned"_s), QString::number(report_.returned),
                                u"assignment_return"_s, AppPalette::amber500),
                         figure(trText(u"نسبة التسليم"_s, u"Delivery rate"_s), rate, u"percent"_s, AppPalette::sky500),
                         figure(trText(u"فلوسك عند شركات الشحن"_s, u"Your money with carriers"_s),
                                money.formatMoney(report_.moneyWithCarriers()), u"payments"_s, AppPalette::blue600)}),
        u"carriers-totals"_s));

    CarriersScreen* self = this;
    // The page without carriers ends here: the totals stay, a single card invites the user to add
    // one, and no grid is built.
    if (report_.carriers.isEmpty()) {
        auto* none = withKey(new AppSectionCard, u"carriers-none"_s);
        none->setTitle(trText(u"ضيف شركات الشحن اللي بتشتغل معاها"_s, u"Add the carriers you work with"_s));
        none->setSubtitle(trText(
            u"كل شركة ليها كارت هنا: تسلمها أوردرات، ترفع الشيت بتاعها، وتعرف معاها فلوس كام. مش محتاجة تطبيق ولا حساب."_s,
            u"Each carrier gets a card here: hand it orders, upload its sheet, and see how much it holds. It needs no app or account."_s));
        auto* add = withKey(new AppButton(trText(u"ضيف شركة شحن"_s, u"Add a carrier"_s),
                                          [self] {
                                              // An empty set is enough, because this button exists
                                              // just while the report lists no carriers.
                                              launch(addCarrier(self, self->container(), {}), "Adding a first carrier");
                                          },
                                          AppButtonVariant::primary),
                            u"carriers-none-add"_s);
        add->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
        none->setChild(Row{add, Stretch{}}.build());
        items.push_back(none);
        items.push_back(Stretch{});
        return Column{std::move(items)}.spacing(AppSpace::s16).build();
    }
    // One set of actions serves all cards; each call is given its carrier. Handing orders and
    // uploading a sheet go to another page with the carrier's id, while the rest run as launched
    // tasks on this page.
    const CarrierCardActions actions{
        .recordTransfer =
            [self](const SellerCarrier& c) {
                launch(showTransferDialog(self, self->container(), c), "Recording a carrier transfer");
            },
        .handOrders = [self](const SellerCarrier& c) { self->push(carrierHandoverRoute(c.id)); },
        .uploadSheet = [self](const SellerCarrier& c) { self->push(carrierStatementRoute(c.id)); },
        .governorates =
            [self](const SellerCarrier& c) { launch(showCarrierCitiesDialog(self, c), "Showing a carrier's governorates"); },
        .edit = [self](const SellerCarrier& c) { launch(showEditCarrierDialog(self, self->container(), c), "Editing a carrier"); },
        .toggle = [self](const SellerCarrier& c) { launch(toggleCarrierActive(self, self->container(), c), "Stopping or resuming a carrier"); }};
    std::vector<LayoutItem> cards;
    // Sorted at each draw, so a carrier that was stopped or got more orders moves to its new place
    // with the next report.
    for (const SellerCarrier& carrier : carriersInCardOrder(report_.carriers)) cards.push_back(carrierCard(carrier, actions));
    items.push_back(Key{u"carriers-cards"_s, Wrap{std::move(cards)}.spacing(cardGap, cardGap).tileWidth([](int available) {
                            // Adds the padding on both sides back to the grid's width before
                            // asking for the columns. A grid of 1248 belongs to a page of 1280 and
                            // gets 3 columns; one of 1247 counts as 1279 and gets 2.
                            const int columns = columnsFor(available + 2 * gridSide);
                            // Takes the gaps between the cards off first and shares out the rest:
                            // 1248 with 3 columns gives (1248 - 2 * 12) / 3 = 408. Division rounds
                            // down, so a row of cards and gaps does not exceed the width and wrap
                            // early. One column has no gap and takes the full width.
                            return (available - (columns - 1) * cardGap) / columns;
                        })});
    items.push_back(Stretch{});  // any room the cards leave goes below them
    return Column{std::move(items)}.spacing(AppSpace::s16).build();
}

// Pushes the page on top of this one, so its back button can pop to the carriers instead of
// opening them anew.
void CarriersScreen::push(const QString& location) { read(routerProvider)->push(location); }

void CarriersScreen::retranslateUi() {
    // Just the chips need this: the other fixed texts are bound to the language, and those of the
    // report are made in drawReport().
    for (const auto& [period, chip] : chips_) chip->setText(periodLabel(period));
}

}  // namespace tarvo
