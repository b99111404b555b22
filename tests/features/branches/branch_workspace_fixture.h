#pragma once

#include "features/shipment/shipment_backend_fixture.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/provider_container.h"

#include <QtCore/QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo {

// A hub row of the backend.
inline Json hubRow(qint64 id, const char* companyId = "co1", bool active = true) {
    Json row{{"id", id}, {"name", "Hub " + std::to_string(id)}, {"city", "Cairo"}, {"is_active", active}};
    if (companyId) row["company_id"] = companyId;
    return row;
}

// A membership row of the backend, in force from an hour ago unless `extra` says otherwise.
inline Json branchMembershipRow(qint64 hubId, const char* profileId, const Json& extra = Json::object()) {
    Json row{{"id", "m-" + std::to_string(hubId)},
             {"hub_id", hubId},
             {"profile_id", profileId},
             {"company_id", "co1"},
             {"started_at", QDateTime::currentDateTimeUtc().addSecs(-3600).toString(Qt::ISODate)},
             {"created_at", "2024-01-01T00:00:00Z"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// A membership of hub 7 with its profile; the profile's role is "operation" unless it names one.
inline Json branchStaffRow(const char* profileId, const Json& membership, const Json& profile = Json::object()) {
    Json row = branchMembershipRow(7, profileId, membership);
    row["profiles"] = profile;
    if (!row["profiles"].contains("role")) row["profiles"]["role"] = "operation";
    return row;
}

inline QByteArray listAnswer(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }

inline UserProfile branchUser(UserRole role, std::optional<QString> companyId = u"co1"_s,
                              std::optional<QString> staffScope = std::nullopt) {
    return UserProfile{u"u1"_s, u"Nour"_s, role, std::move(companyId), 0, std::move(staffScope)};
}

// The REST client against the test's fake backend and a container in which the given profile is
// signed in (nobody when none).
class BranchWorkspaceTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;

    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    ProviderContainer& signedIn(std::optional<UserProfile> profile) {
        container_.reset();
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container_;
    }
};

}  // namespace tarvo
