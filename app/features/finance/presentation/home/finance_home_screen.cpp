/*
 * Builds the finance home and keeps it in step with two providers. The profile decides whether the
 * single region holds the home view or the locked notice; the overview fills the activity strip
 * and the action card, and its loading state drives the refresh button. `refresh_` and `actions_`
 * point into the home view and are null while it is not shown, so code that can run at other times
 * checks them first. A language switch rebuilds the action card, whose bucket texts are made in
 * one language.
 */
#include "features/finance/presentation/home/finance_home_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/providers/refresh_counters.h"
#include "core/router/mvp_scope.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/finance/presentation/home/finance_activity_strip.h"
#include "features/finance/presentation/shared/finance_bucket_tile.h"
#include "features/finance/presentation/shared/finance_empty_state.h"
#include "features/finance/presentation/shared/finance_error_state.h"
#include "features/finance/presentation/shared/finance_page_header.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_bucket.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// One row of the link table. `route` is a plain function pointer, called when the button is
// pressed and not when the table is built.
struct QuickLink {
    const char* key;
    QString ar;
    QString en;
    QString icon;
    quint32 tone;
    QString (*route)();
};

// These two wrappers call the route functions without arguments, which gives the exact
// parameterless signature that `QuickLink::route` needs.
QString settlementsRoute() { return runsheetSettlementsRoute(); }
QString invoicesRoute() { return financeInvoicesRoute(); }

QWidget* quickNav(ProviderContainer& container) {
    const QuickLink links[] = {
        {"finance_nav_custody", u"عهدة المناديب"_s, u"Courier Custody"_s, u"account_balance_wallet"_s, FinanceTone::blue,
         &financeCustodyRoute},
        {"finance_nav_settlements", u"تقفيلات الشيتات"_s, u"Runsheet Settlements"_s, u"fact_check"_s,
         FinanceTone::amber, &settlementsRoute},
        {"finance_nav_invoices", u"فواتير التجار"_s, u"Merchant Invoices"_s, u"receipt_long"_s, FinanceTone::sky,
         &invoicesRoute},
        {"finance_nav_transactions", u"الحركات المالية"_s, u"Transactions Ledger"_s, u"swap_vert"_s,
         FinanceTone::green, &financeTransactionsRoute},
    };
    std::vector<LayoutItem> chips;
    for (const QuickLink& link : links) {
        // `route` is copied into the handler because `links` is a local array that is gone when
        // the button is pressed. The container is held by reference and must outlive the buttons.
        auto* chip = new AppButton(
            {}, [&container, route = link.route] { container.read(routerProvider)->go(route()); },
            AppButtonVariant::secondary);
        chip->setCompact(true);
        chip->setIcon(financeToneIcon(link.icon, link.tone));
        chips.emplace_back(bindText(withKey(chip, QString::fromLatin1(link.key)), link.ar, link.en));
    }
    return withKey(Wrap{std::move(chips)}.spacing(AppSpace::s8).build(), u"finance_quick_nav"_s);
}

// The buckets whose pages this user may open; with no profile yet only the edition decides.
QList<FinanceBucket> visibleBuckets(const FinanceOverview& overview, const std::optional<UserProfile>& profile) {
    const QString role = profile ? userRoleText(profile->role) : QString();
    QList<FinanceBucket> kept;
    // The language is read once per call and the bucket texts are made in it, which is why a
    // language switch has to come back through here.
    const bool english = AppLocaleRegistry::isEn();
    for (FinanceBucket& bucket :
         buildFinanceBuckets(overview, AppCurrency::resolveCurrency().code, english)) {
        // A bucket has to pass both tests: its page must be in this edition and must not be denied
        // to the role. A tile that failed either would lead to a page the user cannot open.
        if (MvpScope::excludesLocation(bucket.route) || MvpScope::roleDeniesLocation(role, bucket.route)) continue;
        kept.append(std::move(bucket));
    }
    return kept;
}

// "Needs Action Now": one tile per kept bucket, or the all-clear; its chip counts the tiles.
QWidget* actionCard(const QList<FinanceBucket>& buckets) {
    auto* count = withKey(new AppStatusChip, u"finance_action_count"_s);
    count->setDense(true);
    // With three buckets the chip reads 3 in amber above three tiles; with none it reads 0 in
    // green above the all-clear notice.
    count->setColor(buckets.isEmpty() ? FinanceTone::green : FinanceTone::amber);
    count->setLabel(QString::number(buckets.size()));
    std::vector<LayoutItem> rows;
    for (const FinanceBucket& bucket : buckets) rows.emplace_back(new FinanceBucketTile(bucket));
    // `rows` is empty exactly when `buckets` is, so the notice and the green chip appear together.
    if (rows.empty()) {
        auto* clear = withKey(
            new FinanceEmptyState(
                bilingual(u"مفيش حاجة مالية مستنياك"_s, u"No Pending Financial Actions"_s),
                bilingual(u"العهد كلها اتحصلت، والشيتات كلها اتقفلت، ومفيش فواتير أو رسوم مستنية."_s,
                          u"All courier custody is collected, runsheets are reconciled, and no payouts are pending."_s),
                financeToneIcon(u"verified"_s, FinanceTone::green)),
            u"finance_actions_clear"_s);
        clear->setMinimumHeight(240);
        rows.emplace_back(clear);
    }
    auto* card = withKey(new AppSectionCard(Column{std::move(rows)}.spacing(AppSpace::s8).build()),
                         u"finance_action_card"_s);
    bindText(card, &AppSectionCard::setTitle, u"مطلوب منك دلوقتي"_s, u"Needs Action Now"_s);
    card->setTrailing(count);
    return card;
}

// A reload decides with the last known profile, so the page does not flip while it runs.
bool financeHomeAllowed(const AsyncValue<std::optional<UserProfile>>& profile) {
    if (!profile.hasValue()) return true;  // the overview itself guards the data
    // The loaded value can itself be an empty optional, meaning that there is no profile;
    // readsFinanceOverview decides that case too.
    return readsFinanceOverview(profile.value());
}

}  // namespace

// Sets up the region first, because the provider callbacks below put content into it. The profile
// is watched before the overview, so the home view and its refresh button can exist when the
// overview's loading state arrives.
FinanceHomeScreen::FinanceHomeScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"finance_home_screen"_s);
    region_ = new RebuiltRegion;
    Column{Flex{1, region_}}.attachTo(this);
    // The locked view has no refresh to run.
    onRefreshKey(this, [this] {
        if (refresh_) refresh();
    });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // The home view is built for the first allowed profile state and again after a lock. In
        // between, an allowed profile changes nothing, so a profile reload does not rebuild the
        // page under the user.
        if (!financeHomeAllowed(profile))
            showLocked();
        else if (!shown_ || locked_)
            showHome();
    });
    // Busy while the overview is read: a press during a read would only start it again.
    watch(financeOverviewProvider, [this](const AsyncValue<FinanceOverview>& overview) {
        // While the page is locked, or not built yet, there is no button to update; homeView reads
        // the loading state itself when it makes one.
        if (refresh_) refresh_->setLoading(overview.isLoading());
    });
}

// Shared by the header button and the refresh key. The key does not go through the button, so the
// busy check has to be here as well.
void FinanceHomeScreen::refresh() {
    if (refresh_ && refresh_->isLoading()) return;
    // The counter first, so every money view reads again; the overview watches it and reads with them.
    container().read(financeRefreshProvider.notifier()).bump();
    // The bump may already have started a new read of the overview. Invalidating it only when it
    // is not loading keeps one press from starting that read twice.
    if (!container().read(financeOverviewProvider).isLoading()) container().invalidate(financeOverviewProvider);
}

// Builds the action card from the overview and profile as they stand now. It runs for new overview
// data and for a language switch; the switch can come while the page is locked or before any data,
// and then it does nothing.
void FinanceHomeScreen::showActions() {
    const AsyncValue<FinanceOverview> overview = read(financeOverviewProvider);
    if (!actions_ || !overview.hasValue()) return;
    const AsyncValue<std::optional<UserProfile>> profile = read(userProfileProvider);
    // The whole card is replaced, so the count, its colour and the tiles come from the same list.
    actions_->setContent(
        actionCard(visibleBuckets(overview.value(), profile.hasValue() ? profile.value() : std::nullopt)));
}

// The header and the links hold both languages through their bindings, so the action card is the
// part to make again.
void FinanceHomeScreen::retranslateUi() { showActions(); }

// Does nothing when already locked, so repeated profile updates do not rebuild the notice.
void FinanceHomeScreen::showLocked() {
    if (locked_) return;
    locked_ = true;
    // Both pointers lead into the home view that the region is about to drop. Clearing them first
    // keeps refresh(), showActions() and the overview callback off widgets that are going away.
    refresh_ = nullptr;
    actions_ = nullptr;
    region_->setContent(new FinanceEmptyState(
        bilingual(u"حسابك مش مسموحله يشوف المالية"_s, u"Financial Access Restricted"_s),
        bilingual(u"المالية للإدارة والتشغيل بس"_s,
                  u"The Finance Command Center is restricted to Finance, Admin, and Operations roles."_s),
        financeMutedIcon(u"lock"_s)));
}

// `shown_` stays set from here on, even through a later lock; `locked_` is what then brings the
// home view back.
void FinanceHomeScreen::showHome() {
    locked_ = false;
    shown_ = true;
    region_->setContent(homeView());
}

// Builds the home view and sets `refresh_` and `actions_` again, so it must run each time the
// region gets this view.
QWidget* FinanceHomeScreen::homeView() {
    auto* header = financePageHeader({.titleAr = u"المالية والتسويات"_s,
                                      .titleEn = u"Finance & Settlements"_s,
                                      .subtitleAr = u"الفلوس اللي محتاجة منك حاجة دلوقتي: العهد والتقفيلات والفواتير"_s,
                                      .subtitleEn = u"Money that needs action now: custody, settlements and invoices"_s,
                                      .icon = u"account_balance"_s,
                                      .refreshTipAr = u"تحديث المالية"_s,
                                      .refreshTipEn = u"Refresh Finance"_s},
                                     [this] { refresh(); });
    bindText(header, &AppPageHeader::setEyebrow, u"الإدارة المالية"_s, u"Finance Operations"_s);
    // The header makes the button itself, so it is found by object name; this name must stay the
    // one that financePageHeader gives it.
    refresh_ = header->findChild<AppIconButton*>(u"finance_page_refresh"_s);
    // The overview callback may have run while there was no button, so a read already under way is
    // picked up here.
    refresh_->setLoading(container().read(financeOverviewProvider).isLoading());
    auto* activity = new RebuiltRegion;
    // Kept as a member, unlike `activity`, because showActions() also fills it outside the
    // overview callback.
    actions_ = new RebuiltRegion;
    auto* body = withKey(new AppPageBody(Column{header, quickNav(container()), activity, actions_, Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build()),
                         u"finance_home_list"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    const auto show = [this, activity](const FinanceOverview& overview) {
        // The strip copies its figures, so every new overview gets a new strip.
        activity->setContent(new FinanceActivityStrip(overview.activity));
        showActions();
    };
    // Retrying from the error page reads the overview alone; it does not bump the counter that
    // makes the other money views read again.
    const auto reload = [this] { container().invalidate(financeOverviewProvider); };
    return withKey(new AsyncValueView(financeOverviewProvider, body,
                              {.show = show,
                               .loading = bilingual(u"جاري تحميل المالية"_s, u"Loading financial overview..."_s),
                               .errorPage = financeErrorPage(reload)},
                              nullptr, container()),
                   u"finance_home_overview"_s);
}

}  // namespace tarvo
