#pragma once

#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/hub_providers.h"

#include <QtCore/QCoreApplication>

namespace tarvo {

// The courier page's backend: the directory, its summary, the join requests and the hubs, each answered
// as scripted (the hubs from the override unless a test says otherwise); a signed-in admin unless a test
// signs in another role.
class CourierFleetTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        applyLanguageChange(Qt::LeftToRight);
    }

    void serve(const char* couriers, const char* summary = R"({"data":[]})", const char* requests = R"({"data":[]})") {
        backend.on("GET", u"/api/v1/couriers"_s).reply(200, couriers);
        backend.on("GET", u"/api/v1/couriers/ops-summary"_s).reply(200, summary);
        backend.on("GET", u"/api/v1/couriers/join-requests"_s).reply(200, requests);
    }
    ProviderContainer& signInWithHubs(UserRole role, QList<Hub> hubs = {Hub{.id = 7, .name = u"Hub 7"_s}}) {
        return signInAs(branchUser(role), {hubsProvider.overrideWithValue(std::move(hubs))});
    }
    int requestsTo(const char* method, const QString& path) const {
        return int(backend.requestsTo(method, path).size());
    }
};

}  // namespace tarvo
