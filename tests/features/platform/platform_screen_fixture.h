#pragma once

#include "core/providers/regional_settings_provider.h"
#include "core/services/preference_store.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/presentation/companies/company_form_rules.h"
#include "features/platform/presentation/companies/company_logo_images.h"
#include "support/loopback_image_fetcher.h"

#include <QtCore/QTemporaryDir>

namespace tarvo {

inline const QString directoryPath = u"/api/v1/platform/companies/directory"_s;

// A platform page over the fake backend: the platform owner signed in (unless a test signs in another
// role), the device's preferences in a folder of the test's own, logos fetched from the fake backend,
// the code suffix fixed at "AB12", in English.
class PlatformScreenTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        router = std::make_shared<AppRouter>(RouterConfig{
            .routes = blankRoutes({"/platform/companies", "/platform/company-detail", "/admin/company-site", "/"})});
        applyLanguageChange(Qt::LeftToRight);
        setCompanyCodeSuffixSourceForTests([] { return u"AB12"_s; });
        CompanyLogoImages::setSharedForTests(&logos);
        platformClearCompanyRegionsForTests();
    }
    void TearDown() override {
        BranchScreenTest::TearDown();
        CompanyLogoImages::setSharedForTests(nullptr);
        setCompanyCodeSuffixSourceForTests({});
    }

    ProviderContainer& signInPlatform(UserRole role = UserRole::platformOwner) {
        return signInAs(branchUser(role, std::nullopt),
                        {regionalSettingsProvider.overrideWith(
                            [this] { return std::make_unique<RegionalSettingsNotifier>(store); })});
    }
    int requestsTo(const char* method, const QString& path) const { return int(backend.requestsTo(method, path).size()); }

    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    LoopbackImageFetcher fetcher{backend.baseUrl()};
    CompanyLogoImages logos{&fetcher};
};

}  // namespace tarvo
