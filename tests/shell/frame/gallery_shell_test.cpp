/*
 * Renders the whole shell frame to PNG files, once for each look in galleryLooks. Every look sets
 * the application's theme and language first, then takes three pictures: wide, narrow, and narrow
 * with the drawer open. Each picture builds its own provider scope and frame with fixed data,
 * waits until the frame has taken in the company and the width, and only then grabs it.
 */
#include "core/providers/app_update_notifier.h"
#include "core/providers/workspace_providers.h"
#include "core/services/preference_store.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/frame/main_layout.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <memory>

using namespace tarvo;

namespace {

// The frame around a plain page for an admin of a company, wide and narrow (with its drawer open).
class ShellGallery : public ::testing::Test {
protected:
    // The theme belongs to the application and outlives the fixture, so light is put back for
    // whatever test runs next.
    ~ShellGallery() override { applyThemeToApplication(AppTheme::lightTheme()); }

    UserProfile admin() const {
        UserProfile profile;
        profile.id = u"u-1"_s;
        profile.fullName = u"منى عادل"_s;
        profile.role = UserRole::admin;
        profile.companyId = u"c-1"_s;
        return profile;
    }

    // An ASSERT that fails here leaves only this method, so the caller still goes on to its next
    // picture.
    void shoot(int width, bool drawer, const QString& name) {
        const ShippingCompany company{.id = u"c-1"_s, .name = u"Swift Couriers"_s, .code = u"SWF"_s};
        ProviderScope scope({userProfileProvider.overrideWithValue(std::optional(admin())),
                             currentShippingCompanyProvider.overrideWithValue(std::optional(company)),
                             workspaceTabsEnabledProvider.overrideWith(
                                 [this] { return std::make_unique<WorkspaceTabsPreferenceNotifier>(store); }),
                             appUpdateProvider.overrideWith([] {
                                 // The check answers at once with a default AppUpdateInfo, so the
                                 // picture does not hang on a real update check.
                                 return std::make_unique<AppUpdateNotifier>(
                                     []() -> QCoro::Task<AppUpdateInfo> { co_return AppUpdateInfo{}; });
                             })});
        auto* page = new QLabel(u"…"_s);
        page->setAlignment(Qt::AlignCenter);
        MainLayout frame(page, RouteTitle{.fixed = {u"إدارة الشحنات"_s, u"Manage Shipments"_s}}, u"/shipments"_s);
        frame.resize(width, 860);
        frame.show();
        // The company reaches the frame's context some time after show(). The width is tested
        // against 1024, so 1440 must give the wide arrangement and 820 the narrow one before
        // anything is grabbed.
        ASSERT_TRUE(waitUntil([&] { return frame.context().company.has_value() && frame.isWide() == (width >= 1024); }));
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        if (drawer) {
            frame.openDrawer();
            ASSERT_TRUE(frame.isDrawerOpen());
            QCoreApplication::processEvents();
        }
        const QString path = galleryImagePath(name);
        EXPECT_TRUE(grabToPng(&frame, path)) << path.toStdString();
    }

    // Declared before the store, whose file lies in this directory: the directory exists when the
    // store opens and is removed only after the store is gone.
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
};

TEST_F(ShellGallery, TheFrameWideAndNarrowInLightAndDarkArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        shoot(1440, false, u"shell_wide_"_s + QLatin1String(look.name));
        shoot(820, false, u"shell_narrow_"_s + QLatin1String(look.name));
        shoot(820, true, u"shell_drawer_"_s + QLatin1String(look.name));
    }
}

}  // namespace
