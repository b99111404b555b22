/*
 * Tests the main frame as a whole: which parts appear for a width, role, company and update state,
 * and what clicks and a language switch do to them. Tests call open(), which builds a provider
 * scope with the chosen values, puts a frame in it and waits until the frame shows them. They then
 * look parts up by object name through part() and shown(). The frame depends on the scope and the
 * scope's notifier on the store, so they are taken down in that order.
 */
#include "core/providers/app_update_notifier.h"
#include "core/providers/workspace_providers.h"
#include "core/services/preference_store.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/frame/drawer_item.h"
#include "shell/frame/drawer_nav_group.h"
#include "shell/frame/main_layout.h"
#include "shell/frame/shell_profiles.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <memory>

using namespace tarvo;

namespace {

// The id equals the default company id of shellProfile, so profile and company agree when a test
// passes both.
const ShippingCompany swiftCompany{.id = u"c-1"_s, .name = u"Swift Couriers"_s, .code = u"SWF"_s};

// A frame over a page, in a scope whose profile, company and update check the test chooses.
class MainLayoutTest : public ::testing::Test {
protected:
    // The frame goes first, and the deletions it posted are delivered while the scope and the
    // store still exist. Left to the members' own destruction, those widgets could be deleted
    // after the providers are gone.
    ~MainLayoutTest() override {
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Replaces the frame and scope of any earlier call, so a returned reference is good only until
    // the next open(). This lets one test walk through a table of cases with a new frame for each.
    MainLayout& open(std::optional<UserProfile> profile, const QString& location, int width,
                     std::optional<ShippingCompany> company = std::nullopt, AppUpdateInfo update = {}) {
        // The old frame must be gone before its scope, since it reads its profile and company from
        // there.
        frame_.reset();
        scope_.reset();
        // Kept so that settle() can compare the frame's context with what the test asked for.
        profile_ = profile;
        company_ = company;
        scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(profile),
            currentShippingCompanyProvider.overrideWithValue(company),
            workspaceTabsEnabledProvider.overrideWith(
                [this] { return std::make_unique<WorkspaceTabsPreferenceNotifier>(store_); }),
            appUpdateProvider.overrideWith([update] {
                return std::make_unique<AppUpdateNotifier>([update]() -> QCoro::Task<AppUpdateInfo> { co_return update; });
            }),
        });
        // The refresh is awaited before the frame is built, so the frame finds the answer already
        // in the provider. Cases without an update skip it.
        if (update.updateAvailable) waitForTask(scope_->container().read(appUpdateProvider.notifier()).refresh());
        frame_ = std::make_unique<MainLayout>(new QLabel(u"the page"_s), RouteTitle{.fixed = {u"التقارير"_s, u"Reports"_s}},
                                              location);
        frame_->resize(width, 900);
        frame_->show();
        settle();
        return *frame_;
    }

    // Until the frame shows the profile and company of the scope, rebuilt.
    void settle() {
        // The result of the wait is not looked at here. If the context never matches, the
        // expectations of the calling test are what report it.
        waitUntil([&] { return frame_->context().profile == profile_ && frame_->context().company == company_; });
        QCoreApplication::processEvents();
        // processEvents() does not deliver deferred deletes posted at this loop level, so they are
        // sent by hand. Otherwise findChild() could return a widget of the earlier build that is
        // only waiting to be deleted. The second processEvents() handles what the deletions
        // themselves set off.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Returns null when no child has this name and type. Lookups after a rebuild must call this
    // again, as an older pointer may have been deleted.
    template <typename T = QWidget>
    T* part(const char* key) {
        return frame_->findChild<T*>(QString::fromUtf8(key));
    }
    // A missing widget counts as not shown. Visibility is judged relative to the frame, so a part
    // inside a hidden parent is not shown either, while the state of the frame's own window does
    // not matter.
    bool shown(const char* key) {
        QWidget* widget = part(key);
        return widget && widget->isVisibleTo(frame_.get());
    }

    QTemporaryDir dir_;
    // Must outlive scope_, because the tabs notifier made there holds a reference to it or works
    // through it; the declaration order sees to that.
    PreferenceStore store_{dir_.filePath(u"prefs.sqlite"_s)};
    std::unique_ptr<ProviderScope> scope_;
    std::unique_ptr<MainLayout> frame_;
    std::optional<UserProfile> profile_;
    std::optional<ShippingCompany> company_;
};

TEST_F(MainLayoutTest, TheArrangementFollowsTheWidth) {
    // The widths sit on both sides of each threshold. 1023 is the last narrow width and 1024 the
    // first wide one; the sidebar stays at 232 up to 1439 and becomes 256 at 1440. The 0 for the
    // narrow case is never compared.
    const struct Case {
        int width;
        bool wide;
        int sidebarWidth;
    } cases[] = {{1023, false, 0}, {1024, true, 232}, {1439, true, 232}, {1440, true, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MainLayout& frame = open(shellProfile(UserRole::admin), u"/admin/users"_s, c.width);
        // The arrangement and the sidebar are awaited together, as a resize may be taken up only
        // once events run.
        waitUntil([&] { return frame.isWide() == c.wide && shown("shell-sidebar") == c.wide; });
        EXPECT_EQ(frame.isWide(), c.wide);
        EXPECT_EQ(shown("shell-sidebar"), c.wide);
        EXPECT_EQ(shown("shell-drawer-button"), !c.wide);
        EXPECT_EQ(shown("shell-bottom-bar"), !c.wide);
        EXPECT_EQ(shown("topbar-user-menu"), c.wide);
        if (c.wide) {
            EXPECT_EQ(part("shell-sidebar")->width(), c.sidebarWidth);
        }
        EXPECT_EQ(frame.page()->parentWidget() != nullptr, true);
    }
}

TEST_F(MainLayoutTest, ACourierSeesThePageAlone) {
    // 1300 is wide enough for a sidebar with an admin, so its absence here comes from the role and
    // not from the width.
    MainLayout& frame = open(shellProfile(UserRole::courier), u"/wallet"_s, 1300);
    waitUntil([&] { return !shown("shell-top-bar"); });
    EXPECT_FALSE(shown("shell-top-bar"));
    EXPECT_FALSE(shown("shell-sidebar"));
    EXPECT_FALSE(shown("shell-bottom-bar"));
    EXPECT_TRUE(frame.page()->isVisibleTo(&frame));
}

TEST_F(MainLayoutTest, TopBarActionsFollowTheRoleAndTheCompany) {
    // The two owner cases differ only in the profile's company id, with the current company null
    // in both. With "c-1" the new shipment button is expected and the plain notifications button
    // is not; without an id it is the other way round. The last case has no profile at all and
    // expects neither.
    const struct Case {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<ShippingCompany> company;
        bool newShipment;
        bool plainNotifications;
    } cases[] = {
        {"admin", shellProfile(UserRole::admin), swiftCompany, true, false},
        {"merchant", shellProfile(UserRole::merchant), swiftCompany, true, false},
        {"hub manager", shellProfile(UserRole::hubManager), swiftCompany, false, false},
        {"owner in a company", shellProfile(UserRole::platformOwner), std::nullopt, true, false},
        {"owner outside a company", shellProfile(UserRole::platformOwner, std::nullopt), std::nullopt, false, true},
        {"no profile yet", std::nullopt, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.profile, u"/dashboard"_s, 1300, c.company);
        EXPECT_EQ(shown("topbar-new-shipment-button"), c.newShipment);
        EXPECT_EQ(shown("topbar-notifications-button"), c.plainNotifications);
        EXPECT_TRUE(shown("topbar-quick-search-button"));
        EXPECT_TRUE(shown("topbar-smart-assistant-btn"));
        // open() gets no update for these cases, so the update button must stay away whatever the
        // role.
        EXPECT_FALSE(shown("topbar-update-now-button"));
    }
}

TEST_F(MainLayoutTest, TheUpdateButtonNamesTheVersionOnlyWhenWideAndKnown) {
    AppUpdateInfo versioned{.updateAvailable = true, .latestVersion = u"1.3.0"_s};
    AppUpdateInfo unnamed{.updateAvailable = true};
    ScopedLanguage english(u"en"_s);
    // The label needs both conditions. A known "1.3.0" at width 1300 gives "Update (1.3.0)", while
    // the same version at 900, or no version at 1300, falls back to "Update Now".
    const struct Case {
        const char* name;
        AppUpdateInfo update;
        int width;
        const char* label;
    } cases[] = {
        {"wide with a version", versioned, 1300, "Update (1.3.0)"},
        {"wide without one", unnamed, 1300, "Update Now"},
        {"narrow", versioned, 900, "Update Now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(shellProfile(UserRole::admin), u"/dashboard"_s, c.width, swiftCompany, c.update);
        // Waits for the button to exist at all; the ASSERT below then stops the test before a null
        // pointer is used.
        waitUntil([&] { return part<QAbstractButton>("topbar-update-now-button") != nullptr; });
        auto* update = part<QAbstractButton>("topbar-update-now-button");
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->text(), QString::fromUtf8(c.label));
    }
}

TEST_F(MainLayoutTest, TheBreadcrumbNamesTheSectionAndTheEntryOfThePage) {
    ScopedLanguage english(u"en"_s);
    // The query must not hinder the match: the path before "?" is what names the entry.
    open(shellProfile(UserRole::admin), u"/admin/reports/accounting?from=2026-01-01"_s, 1300, swiftCompany);
    auto* crumbs = part<QLabel>("shell-breadcrumb");
    ASSERT_NE(crumbs, nullptr);
    EXPECT_EQ(crumbs->text(), u"Analytics & Reports  ›  Accounting Statements"_s);
    // The title comes from the RouteTitle that open() passes in, not from the sidebar entry, so it
    // differs from the last crumb.
    EXPECT_EQ(part<QLabel>("shell-page-title")->text(), u"Reports"_s);
    auto* active = part<DrawerItem>("drawer-item-/admin/reports/accounting");
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->isActive());
    // "/admin/reports" is a prefix of the location, yet only the more exact entry may be lit.
    EXPECT_FALSE(part<DrawerItem>("drawer-item-/admin/reports")->isActive());
    auto* group = part<DrawerNavGroup>("drawer-group-Analytics & Reports");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_EQ(group->count(), 2);  // the edition hides the other three
    EXPECT_FALSE(part<DrawerNavGroup>("drawer-group-Shipments")->isExpanded());
}

TEST_F(MainLayoutTest, TheNarrowTitleLinesEndInAnEllipsisWhereTheBarEnds) {
    // Plain labels were cut mid-letter by the bar's actions ("Merchant Po").
    ScopedLanguage english(u"en"_s);
    // The name has to be far too long for a bar of 400, or there would be nothing to cut and the
    // ellipsis check would mean nothing.
    const ShippingCompany longName{
        .id = u"c-1"_s, .name = u"Swift Couriers International Express and Logistics Services"_s, .code = u"SWF"_s};
    open(shellProfile(UserRole::merchant), u"/dashboard"_s, 400, longName);
    ASSERT_TRUE(settleLayouts());
    auto* company = part<ThemedText>("shell-company-name");
    auto* title = part<ThemedText>("shell-page-title");
    ASSERT_NE(company, nullptr);
    ASSERT_NE(title, nullptr);
    // First makes sure that the label really got less room than its text wants; only then does the
    // ellipsis on its first line say something.
    EXPECT_LT(company->width(), company->sizeHint().width());
    EXPECT_TRUE(company->linesAt(company->width()).value(0).endsWith(u"…"_s)) << company->linesAt(company->width()).value(0).toStdString();
    // The short title fits, so it must come back as one whole line without an ellipsis.
    EXPECT_EQ(title->linesAt(title->width()), QStringList{u"Reports"_s});
    const QStringList past = partsPastTheSides(part("shell-top-bar"));
    EXPECT_TRUE(past.isEmpty()) << past.join(u", "_s).toStdString();
}

TEST_F(MainLayoutTest, NarrowMoreOpensTheDrawerWithTheUserAndItClosesBeforeItsActions) {
    ScopedLanguage english(u"en"_s);
    MainLayout& frame = open(shellProfile(UserRole::admin), u"/admin/users"_s, 900, swiftCompany);
    EXPECT_TRUE(part<QAbstractButton>("bottom-nav-__drawer__")->isChecked());  // no item of its own
    click(part("bottom-nav-__drawer__"));
    ASSERT_TRUE(frame.isDrawerOpen());
    // The name is the one that shellProfile gives to every profile.
    EXPECT_EQ(part<QLabel>("drawer-user-name")->text(), u"mona adel"_s);
    EXPECT_EQ(part<QLabel>("drawer-user-role")->text(), u"System Admin"_s);
    // The user block and the theme row belong to this drawer form; the sidebar test at the end of
    // this suite expects both to be missing there.
    EXPECT_NE(part("drawer-theme-row"), nullptr);
    EXPECT_NE(part("drawer-quick-/admin/merchant-settlement"), nullptr);
    click(part("drawer-item-/admin/users"));  // the page on screen: only closes
    EXPECT_FALSE(frame.isDrawerOpen());
}

TEST_F(MainLayoutTest, ALanguageSwitchLeavesTheNarrowDrawerOpenInTheNewLanguage) {
    ScopedLanguage english(u"en"_s);
    MainLayout& frame = open(shellProfile(UserRole::admin), u"/admin/users"_s, 900, swiftCompany);
    click(part("bottom-nav-__drawer__"));
    ASSERT_TRUE(frame.isDrawerOpen());
    // The switch happens while the drawer is open, so the drawer's texts have to be built anew
    // without closing it.
    ScopedLanguage::set(u"ar"_s);
    settle();
    EXPECT_TRUE(frame.isDrawerOpen());
    // Looked up after settle(), which has cleared away widgets waiting for deletion, so this is
    // the label now in use and not the English one.
    ASSERT_NE(part<QLabel>("drawer-user-role"), nullptr);
    EXPECT_EQ(part<QLabel>("drawer-user-role")->text(), u"مدير النظام"_s);
}

TEST_F(MainLayoutTest, TheSidebarsNavigationListIsPaintedOnTheNavyColumnInBothThemes) {
    // The column is expected to be navy whichever theme is applied, so both are measured against
    // the same colour.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        applyThemeToApplication(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        open(shellProfile(UserRole::admin), u"/admin/users"_s, 1300, swiftCompany);
        auto* sidebar = part("shell-sidebar");
        auto* list = part("drawer-scroll");
        ASSERT_TRUE(sidebar && list);
        // The column as it shows, cut to the list: a grab of the list alone would paint its own ground.
        const QImage shown =
            sidebar->grab().toImage().copy(QRect(list->mapTo(sidebar, QPoint(0, 0)), list->size()));
        const QColor navy = QColor::fromRgba(AppPalette::sidebarNavy);
        qint64 onNavy = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // Adds up the differences of the three channels and accepts less than 24, which
                // lets slight blending through. A pixel off by 7 in each channel sums to 21 and
                // counts; one off by 8 in each sums to 24 and does not.
                if (std::abs(pixel.red() - navy.red()) + std::abs(pixel.green() - navy.green()) +
                        std::abs(pixel.blue() - navy.blue()) < 24)
                    ++onNavy;
            }
        // Mostly the column's own colour between the entries, never a light ground under them.
        EXPECT_GT(onNavy, qint64(shown.width()) * shown.height() / 2);
    }
    // Puts the application's theme back to light for the tests that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}

TEST_F(MainLayoutTest, TheSidebarHasNoUserBlockNorAppearanceRowAndTheQuickWorkspaceFollowsTheRole) {
    // The settlements tile is a finer limit inside the quick workspace: operation gets the
    // workspace without the tile, while admin gets both. An owner loses the whole workspace when
    // the profile has no company.
    const struct Case {
        const char* name;
        UserProfile profile;
        bool quick;
        bool settlements;
    } cases[] = {
        {"admin", shellProfile(UserRole::admin), true, true},
        {"operation", shellProfile(UserRole::operation), true, false},
        {"owner in a company", shellProfile(UserRole::platformOwner), true, true},
        {"owner outside", shellProfile(UserRole::platformOwner, std::nullopt), false, false},
        {"merchant", shellProfile(UserRole::merchant), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.profile, u"/dashboard"_s, 1300);
        EXPECT_EQ(part("drawer-user-name"), nullptr);
        EXPECT_EQ(part("drawer-theme-row"), nullptr);
        EXPECT_EQ(part("drawer-quick-workspace") != nullptr, c.quick);
        EXPECT_EQ(part("drawer-quick-/admin/merchant-settlement") != nullptr, c.settlements);
        // Depends on the role alone. The owner outside a company has no quick workspace but is
        // still expected to have this button.
        EXPECT_EQ(part("drawer-intercom-settings-btn") != nullptr, c.profile.role == UserRole::platformOwner);
    }
}

}  // namespace
