/*
 * Ties the router's pages to the application-wide state around them. The constructor builds the
 * page host, installs the event filters, subscribes to the providers and only then opens the
 * landing route. Provider callbacks store the latest brand, company and sign-in state in members,
 * from which the theme and the window title are worked out afresh. Title, icon and display scale
 * depend on the enclosing window, so they are also renewed when the view gets a new parent or
 * size.
 */
#include "shell/root/tarvo_zazudiz_app.h"

#include "core/config/app_environment.h"
#include "core/display/display_scale_controller.h"
#include "core/display/display_scale_scope.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/locale_notifier.h"
#include "core/localization/relabel_open_views.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/presentation/set_aside_preferences_notice.h"
#include "core/presentation/update_checker.h"
#include "core/presentation/update_dialog.h"
#include "core/providers/brand_providers.h"
#include "core/providers/region_providers.h"
#include "core/providers/theme_mode_notifier.h"
#include "core/providers/workspace_notifier.h"
#include "core/providers/workspace_providers.h"
#include "core/router/page_routes.h"
#include "core/router/root_navigator_key.h"
#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "core/theme/app_theme.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/program_icon.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/routing/router_page_host.h"
#include "framework/view/layout_builder.h"
#include "framework/view/wheel_needs_focus.h"
#include "shell/frame/window_shortcuts.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <cstdio>

namespace tarvo {

// router_ is declared before pageHost_ and so is initialised first; the page host needs the
// router's pointer.
TarvoZazudizApp::TarvoZazudizApp(QWidget* parent)
    : ConsumerView(parent), router_(read(routerProvider)), pageHost_(new RouterPageHost(router_.get())) {
    pageHost_->setObjectName(u"router_page_host"_s);
    rootNavigatorKey().attach(pageHost_);
    UpdateOfferChannel offers;
    // The context is looked up when an offer needs it, not captured now, so it is the navigator's
    // context at that moment.
    offers.navigatorContext = [] { return rootNavigatorKey().currentContext(); };
    offers.showDialog = [](QWidget* context, AppUpdateInfo info) { return UpdateDialog::show(context, std::move(info)); };
    Column{new UpdateChecker(pageHost_, std::move(offers))}.attachTo(this);
    // Installed on the application object, the filters see events for widgets in every window of
    // the main thread. Qt runs the filter installed last first, so WheelNeedsFocus sees a wheel
    // event before WindowShortcuts does.
    qApp->installEventFilter(new WindowShortcuts(this));
    qApp->installEventFilter(new WheelNeedsFocus(this));

    listen(currentUserProvider, [this](const std::optional<AuthUser>&, const std::optional<AuthUser>& user) {
        // Signing out empties the workspace, so no tab of the former user stays open for the next
        // one.
        if (!user) read(workspaceProvider.notifier()).clearAll();
    });
    watch(brandConfigProvider, [this](const AsyncValue<std::optional<BrandConfig>>& brand) {
        // Remembered so that the next start's status screen carries this company's name.
        if (brand.hasValue() && brand.value())
            read(mobileTenantSelectionProvider.notifier()).rememberBrand(*brand.value());
    });
    watch(activeBrandProvider, [this](const std::optional<BrandConfig>& brand) {
        // Stored first, because both calls below read brand_ and not the callback's argument.
        brand_ = brand;
        applyTheme();
        retranslateUi();
    });
    watch(themeModeProvider, [this](ThemeMode) { applyTheme(); });
    watch(displayScaleProvider, [this](const std::optional<double>&) { applyDisplayScale(); });
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        // While the company is loading or has failed without a value, the title falls back to the
        // brand or a later choice.
        company_ = company.hasValue() ? company.value() : std::nullopt;
        retranslateUi();
    });
    watch(currentUserProvider, [this](const std::optional<AuthUser>& user) {
        signedIn_ = user.has_value();
        retranslateUi();
    });
    // Wording and money formats are read by every view when it re-labels.
    const auto relabel = [](const auto&, const auto&) { relabelOpenViews(); };
    listen(sellerModeProvider, relabel);
    listen(appCountryProvider, relabel);
    listen(appCurrencyProvider, relabel);

    // Connected before the first navigation, so the landing location is reported as well.
    reportLocationsWhenAsked();
    router_->go(landingRoute());
    // On the next turn, once this view sits in its window: the notice covers the window.
    QTimer::singleShot(0, this, [this] {
        launch(tellAboutSetAsidePreferences(this, preferences()), "Telling about the set-aside preferences");
    });
}

TarvoZazudizApp::~TarvoZazudizApp() = default;

// Names are trimmed before the test, so one made of spaces counts as empty: company "  ", no
// brand, signed in and English gives "Control Panel".
QString TarvoZazudizApp::applicationTitle(const std::optional<ShippingCompany>& company,
                                          const std::optional<BrandConfig>& brand, bool signedIn, bool english) {
    const QString companyName = company ? company->name.trimmed() : QString();
    if (!companyName.isEmpty()) return companyName;
    const QString named =
        brand ? brand->appNameFor(QLocale(english ? QLocale::English : QLocale::Arabic)).trimmed() : QString();
    if (!named.isEmpty()) return named;
    if (!signedIn) return AppEnvironment::appName();
    return english ? u"Control Panel"_s : u"لوحة التحكم"_s;
}

void TarvoZazudizApp::applyTheme() { applyThemeToApplication(AppTheme::themeForMode(brand_, read(themeModeProvider))); }

void TarvoZazudizApp::applyDisplayScale() {
    // Measures the whole window, not this view, so the result does not depend on how much of it
    // the view fills.
    DisplayScaleScope::update(read(displayScaleProvider), window()->size());
}

void TarvoZazudizApp::retranslateUi() {
    window()->setWindowTitle(applicationTitle(company_, brand_, signedIn_, AppLocaleRegistry::isEn()));
}

bool TarvoZazudizApp::event(QEvent* event) {
    // Until it is placed in a window, this view is its own window(), so a title set in the
    // constructor went to the view itself. Being given a parent sends title and icon to the real
    // window.
    if (event->type() == QEvent::ParentChange) {
        window()->setWindowIcon(programIcon());
        retranslateUi();
    }
    // The operating system's appearance changed: the system mode follows it.
    if (event->type() == QEvent::ThemeChange && read(themeModeProvider) == ThemeMode::system) {
        // Judged again before the theme is chosen, so applyTheme works with the new appearance. A
        // fixed light or dark mode skips both calls.
        judgeSystemAppearanceAgain();
        applyTheme();
    }
    return ConsumerView::event(event);
}

void TarvoZazudizApp::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    applyDisplayScale();
}

// A hook for end-to-end runs: with TARVO_REPORT_LOCATIONS set, every location the router reaches is
// written to the standard output as "location: <path>".
void TarvoZazudizApp::reportLocationsWhenAsked() {
    // Only the variable's presence counts: set to an empty value, it still turns reporting on.
    if (!qEnvironmentVariableIsSet("TARVO_REPORT_LOCATIONS")) return;
    connect(router_.get(), &AppRouter::currentChanged, this, [this] {
        std::printf("location: %s\n", router_->currentLocation().toUtf8().constData());
        // Standard output sent to a pipe is usually buffered in blocks; flushing lets a waiting
        // reader get each location at once.
        std::fflush(stdout);
    });
}

}  // namespace tarvo
