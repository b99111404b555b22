/*
 * Shared ground for the complaint tests: builders for the JSON the backend would send, and a test
 * base that signs a user in and shows the queue or a single complaint. Tests register their
 * replies on the backend first and call openQueue or openDetail afterwards.
 */
#pragma once

#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/screens/complaint_detail_screen.h"
#include "features/admin/presentation/screens/complaint_management_screen.h"

namespace tarvo {

inline const QString complaintsPath = u"/api/v1/complaints"_s;

// A queue row as the backend sends it.
inline Json complaintRow(const char* id, const char* status, const char* extra = "{}") {
    Json row{{"id", id}, {"subject", std::string("Late parcel ") + id}, {"status", status},
             {"category", "delivery_delay"}, {"priority", "high"}, {"created_at", "2026-03-01T09:15:00Z"}};
    const Json extras = Json::parse(extra);
    // Extra fields are written over the defaults, so {"priority":"normal"} replaces "high" and an
    // unknown key is added.
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// The total and has_more are not derived from the rows, so a test can claim 60 complaints while
// sending one.
inline QByteArray complaintPage(const QList<Json>& rows, int total, bool hasMore) {
    Json data = Json::array();
    for (const Json& row : rows) data.push_back(row);
    return QByteArray::fromStdString(
        Json{{"data", data}, {"meta", {{"total", total}, {"limit", 25}, {"has_more", hasMore}}}}.dump());
}

// The complaint pages of a signed-in user over the fake backend, in English, with a router that knows
// the queue and the detail.
class ComplaintScreensTest : public CourierFleetTest {
protected:
    void SetUp() override {
        CourierFleetTest::SetUp();
        router = std::make_shared<AppRouter>(
            RouterConfig{.routes = blankRoutes({"/admin/complaints", "/admin/complaints/:id", "/"})});
    }
    ComplaintManagementScreen& openQueue() {
        // Signing in comes before the page is created, so the page starts with its user in place.
        signInAs(branchUser(UserRole::customerService));
        return show(new ComplaintManagementScreen, {1100, 900});
    }
    ComplaintDetailScreen& openDetail(const QString& id, std::optional<UserRole> role = UserRole::admin) {
        // An empty role is passed on as no user at all, which differs from a user whose role
        // allows nothing.
        signInAs(role ? std::optional(branchUser(*role)) : std::nullopt);
        return show(new ComplaintDetailScreen(id), {1100, 900});
    }
    QList<RecordedRequest> queueReads() const { return backend.requestsTo("GET", complaintsPath); }
};

}  // namespace tarvo
