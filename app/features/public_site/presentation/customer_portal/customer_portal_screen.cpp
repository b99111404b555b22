/*
 * Shows tracking, delivery requests and ratings as three tabs under a bar with the tenant's or the
 * default logo. Tab clicks and the tracking page's callback both go through showTab(), which
 * builds a page on its first visit and keeps it, so typed values survive a change of tab. The bar
 * is rebuilt when the brand or the language changes, while the pages stay untouched.
 */
#include "features/public_site/presentation/customer_portal/customer_portal_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/customer_portal/customer_feedback_form.h"
#include "features/public_site/presentation/customer_portal/customer_portal_texts.h"
#include "features/public_site/presentation/customer_portal/customer_request_form.h"
#include "features/public_site/presentation/customer_portal/portal_header.h"
#include "features/public_site/presentation/screens/tracking_screen.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

constexpr int portalBarLogo = 30;

}  // namespace

// barHost_ is an empty column that holds the bar's place above the tabs, so the bar can be
// replaced without rebuilding the layout. built_ has one slot per tab, null until that tab is
// first shown.
CustomerPortalScreen::CustomerPortalScreen(QWidget* parent)
    : ConsumerView(parent),
      barHost_(Column{}.build()),
      tabs_(withKey(new QTabBar, u"customer-portal-tabs"_s)),
      pages_(withKey(new QStackedWidget, u"customer-portal-pages"_s)),
      built_(3, nullptr) {
    setObjectName(u"customer-portal-screen"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(true);
    // The tabs are added without text; retranslateUi() names them at the end of the constructor.
    for (int i = trackTab; i <= ratingTab; ++i) tabs_->addTab(QString());
    auto* strip = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), 0, 0}; });
    Column{tabs_}.padding(QMargins(AppSpace::s16, 0, AppSpace::s16, 0)).attachTo(strip);
    Column{barHost_, strip, new ThemeDivider, Flex{1, pages_}}.attachTo(this);
    // Connected after the tabs are added, because the first addTab() already emits currentChanged.
    // The first page is therefore opened explicitly by showTab(trackTab) below.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    watch(activeBrandProvider, [this](const std::optional<BrandConfig>&) { rebuildBar(); });
    showTab(trackTab);
    retranslateUi();
}

// Builds the whole bar anew from the current brand and language.
void CustomerPortalScreen::rebuildBar() {
    // Deleting the old bar also deletes its child widgets and takes it out of the host's layout.
    // bar_ dangles until it is assigned below, so nothing in between may use it.
    delete bar_;
    const std::optional<BrandConfig> brand = read(activeBrandProvider);
    // The casts give both branches the common type QWidget*, which the conditional operator needs.
    QWidget* logo = brand ? static_cast<QWidget*>(new PublicTenantLogo(brand, portalBarLogo))
                          : static_cast<QWidget*>(new BrandLogo(portalBarLogo));
    auto* title = new ThemedText(u"customer-portal-title"_s, [] { return AppType::sectionTitle(); });
    title->setOverflow(ThemedText::Overflow::shrink);
    title->setText(customerPortalTitle(brand ? std::optional(brand->name) : std::nullopt));
    // The router is read at the moment of the click and skipped if there is none. Privacy is
    // opened with push(), Home with go().
    const auto go = [this](const QString& location, bool push) {
        if (const std::shared_ptr<AppRouter> router = read(routerProvider)) push ? router->push(location) : router->go(location);
    };
    auto* more = withKey(new AppActionCluster(nullptr, {},
                                              {AppMenuAction{.onSelected = [go] { go(privacyRoute(), true); },
                                                             .boundLabel = bilingual(u"الخصوصية"_s, u"Privacy"_s)},
                                               AppMenuAction{.onSelected = [go] { go(landingRoute(), false); },
                                                             .boundLabel = bilingual(u"الرئيسية"_s, u"Home"_s)}},
                                              trText(u"المزيد"_s, u"More"_s)),
                         u"customer-portal-more"_s);
    bar_ = Row{logo, Flex{1, title}, new LanguageSwitcherButton, more}
               .spacing(AppSpace::s8)
               .padding(AppSpace::s16, AppSpace::s8)
               .build();
    barHost_->layout()->addWidget(bar_);
}

// Called by showTab() once per tab. The tracking screen is the default case and gets a callback,
// so it can send the visitor to another tab.
QWidget* CustomerPortalScreen::buildTab(int index) {
    switch (index) {
    case requestTab:
        return portalFormPage(portalHeader(u"customer-request-header"_s, u"اطلب تغيير في التسليم"_s, u"Manage Delivery Request"_s,
                                           u"غير ميعاد أو عنوان التسليم، أو تابع مرتجع، أو قدم شكوى على الشحنة."_s,
                                           u"Request a delivery reschedule or address update, or submit a return follow-up or service issue linked to your shipment."_s),
                              new CustomerRequestForm);
    case ratingTab:
        return portalFormPage(portalHeader(u"customer-rating-header"_s, u"قيم التوصيل"_s, u"Rate Delivery Experience"_s,
                                           u"بعد ما تستلم، قيم التوصيل برقم الشحنة ورقم موبايلك."_s,
                                           u"Share your delivery feedback after receipt using your shipment number and phone number."_s),
                              new CustomerFeedbackForm);
    default:
        return new TrackingScreen(std::nullopt, true, [this](int tab) { showTab(tab); });
    }
}

// The single way to change tabs. Indexes outside the three tabs are ignored, which also covers the
// -1 that QTabBar uses for no current tab.
void CustomerPortalScreen::showTab(int index) {
    if (index < trackTab || index > ratingTab) return;
    // Pages enter the stack in the order of their first visit, not of their tabs: opening the
    // rating right after tracking puts it at position 1. The page is therefore selected by widget,
    // never by the tab's number.
    if (!built_[index]) {
        built_[index] = buildTab(index);
        pages_->addWidget(built_[index]);
    }
    pages_->setCurrentWidget(built_[index]);
    // A call from the tracking page has to move the tab bar as well; without the blocker that
    // would emit currentChanged and enter showTab() again.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(index);
}

// Null for a tab not opened yet, and for an index out of range, since value() then returns the
// default.
QWidget* CustomerPortalScreen::tabPage(int index) const { return built_.value(index); }

void CustomerPortalScreen::retranslateUi() {
    // QTabBar reads "&" in a label as a shortcut mark, so the texts pass through
    // mnemonicFreeText().
    tabs_->setTabText(trackTab, mnemonicFreeText(trText(u"تتبع"_s, u"Track"_s)));
    tabs_->setTabText(requestTab, mnemonicFreeText(trText(u"طلب تغيير"_s, u"Delivery Request"_s)));
    tabs_->setTabText(ratingTab, mnemonicFreeText(trText(u"تقييم"_s, u"Rate"_s)));
    // The title and the "More" label are fixed when the bar is built, so a new language needs a
    // new bar. Without a bar there is nothing to replace.
    if (bar_) rebuildBar();
}

}  // namespace tarvo
