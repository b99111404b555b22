#pragma once

#include "core/localization/business_terms.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"

#include <QtCore/QDateTime>
#include <memory>
#include <optional>

namespace tarvo {

inline std::optional<UserProfile> dashboardProfile(UserRole role, QString fullName = u"Nour Hassan"_s) {
    UserProfile profile;
    profile.id = u"u1"_s;
    profile.fullName = std::move(fullName);
    profile.role = role;
    profile.companyId = u"co1"_s;
    profile.walletBalance = 1250.5;
    return profile;
}

// The dashboards' world: the test's backend, user "u1" signed in with the given profile (none: signed
// out), a clock stopped at 10:30 on 31 March 2025, courier wording.
class DashboardTest : public ShipmentBackendTest {
protected:
    QDateTime now = QDateTime(QDate(2025, 3, 31), QTime(10, 30));

    ProviderScope& scope(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        scope_.reset();
        std::optional<AuthUser> user;
        if (profile) user = AuthUser{.id = profile->id};
        more.push_back(currentUserProvider.overrideWithValue(user));
        more.push_back(userProfileProvider.overrideWithValue(std::move(profile)));
        more.push_back(dashboardClockProvider.overrideWithValue([this] { return now; }));
        scope_ = std::make_unique<ProviderScope>(std::move(more));
        return *scope_;
    }
    ProviderContainer& container() { return scope_->container(); }
    qsizetype requestsTo(const char* path) const {
        return backend.requestsTo("GET", QString::fromLatin1(path)).size();
    }

    void TearDown() override {
        scope_.reset();
        BusinessTerms::setSeller(false);
        ShipmentBackendTest::TearDown();
    }

private:
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace tarvo
