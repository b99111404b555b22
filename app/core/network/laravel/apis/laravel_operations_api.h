#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// The backend's operations protocol: overviews, runsheets and their return items, manifests and
// dispatch targets, automatic assignment and route plans, courier assignment, hubs and branch staff,
// then returns, customer service, alerts and reports.
// Object answers are the answer's "data" object, else the whole answer; lists keep only the objects.
// Filters are a JSON object (null for none). Ids and action names travel as one path segment each.
//
// No request carries an Idempotency-Key. Every task holds the client, never this object, so an
// instance may be dropped while its tasks still run. An id that cannot be a path segment is refused
// at the call, before any request.
class LaravelOperationsApi {
public:
    explicit LaravelOperationsApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // Overviews and shipment lists.
    QCoro::Task<Json> today() const;
    QCoro::Task<Json> flow() const;
    QCoro::Task<Json> control(const Json& filters) const;
    QCoro::Task<Json> dispatch() const;
    // A raw page; list filters travel as "name[0]", "name[1]", ...
    QCoro::Task<Json> shipmentsPageLike(const Json& filters) const;

    // Runsheets.
    QCoro::Task<Json> runsheets(const Json& filters) const;
    QCoro::Task<Json> runsheet(const QString& runsheetId) const;
    QCoro::Task<Json> createRunsheet(Json body) const;
    // "activate", "append", "remove", "close", "returns", "cancel", "reopen"; no body sends {}.
    QCoro::Task<Json> runsheetAction(const QString& runsheetId, const QString& action,
                                     std::optional<Json> body = std::nullopt) const;
    QCoro::Task<QList<Json>> runsheetReturnItems(const QString& runsheetId) const;
    QCoro::Task<void> markReturnItem(const QString& returnItemId, Json body) const;

    // Manifests and dispatch targets.
    QCoro::Task<Json> manifests(const Json& filters) const;
    QCoro::Task<Json> manifest(const QString& manifestId) const;
    QCoro::Task<Json> createManifest(Json body) const;
    // "cancel", "receive", "reconcile".
    QCoro::Task<Json> manifestAction(const QString& manifestId, const QString& action, Json body) const;
    QCoro::Task<Json> manifestReconciliation(const QString& manifestId) const;
    QCoro::Task<Json> updateManifestExternal(const QString& manifestId, Json body) const;
    // The targets whether the answer lists them under "data" or under a page object's own "data".
    QCoro::Task<QList<Json>> dispatchTargets() const;
    QCoro::Task<Json> upsertDispatchTarget(Json body) const;

    // Assignment and routes. Counts that are not numbers throw TypeError.
    // The answer's "assigned" count; a null zone id sends no "zone_id".
    QCoro::Task<qint64> autoAssign(int limit, const QString& routeDate, const Json& zoneId = nullptr) const;
    QCoro::Task<QList<Json>> routePlans() const;
    // The answer's "updated" count.
    QCoro::Task<qint64> optimizeRoutePlan(const QString& planId) const;
    // A null or empty reason is left out.
    QCoro::Task<Json> shipmentAssignCourier(const QString& shipmentId, const QString& courierId,
                                            const std::optional<QString>& reason) const;
    QCoro::Task<Json> shipmentUnassignCourier(const QString& shipmentId, const std::optional<QString>& reason) const;

    // Hubs.
    QCoro::Task<QList<Json>> hubs() const;
    QCoro::Task<Json> createHub(Json body) const;
    QCoro::Task<QList<Json>> hubParity() const;
    QCoro::Task<Json> assignHubManager(const QString& hubId, Json body) const;

    // Branch staff and profiles. Profile rows carry the fields nested under "profile" at top level.
    QCoro::Task<QList<Json>> memberships(const Json& filters) const;
    QCoro::Task<Json> membershipPage(const Json& filters) const;
    QCoro::Task<Json> profilePage(const Json& filters) const;
    // The flattened rows of a profiles page's "data" list.
    static QList<Json> profileRows(const Json& page);
    QCoro::Task<QList<Json>> profiles(const Json& filters) const;
    // Every page, 200 rows a page and at most 50 pages; the filters' own "per_page" and "page" give way.
    QCoro::Task<QList<Json>> allProfiles(const Json& filters) const;
    QCoro::Task<QList<Json>> branchTelemetry() const;
    QCoro::Task<Json> staffScopeReport() const;
    QCoro::Task<Json> classifyScope(const QString& profileId, Json body) const;
    QCoro::Task<Json> helpProfile(const QString& profileId, Json body) const;
    QCoro::Task<Json> moveProfile(const QString& profileId, Json body) const;

    // Returns, customer service, alerts and reports
    QCoro::Task<Json> returns(const Json& filters) const;
    // Sends the caller's inspection body.
    QCoro::Task<Json> returnAction(const QString& returnId, Json body) const;
    QCoro::Task<Json> receiveReturn(Json body) const;
    QCoro::Task<Json> createReturnSheet(Json body) const;

    // The answer's "data" list under "rows" beside the fields of its "meta"; a "meta" field named
    // "rows" cannot replace the list. Any other answer fails with StateError.
    QCoro::Task<Json> complaintQueue(const Json& filters) const;
    QCoro::Task<Json> complaint(const QString& complaintId) const;
    // `action` is "notes" or "transition".
    QCoro::Task<void> complaintAction(const QString& complaintId, const QString& action, Json body) const;
    QCoro::Task<Json> customerRequests(const Json& filters) const;
    QCoro::Task<void> handleCustomerRequest(const QString& requestId, const QString& status) const;
    // Raw; at most supportInteractionsAsked asked for.
    static constexpr int supportInteractionsAsked = 150;
    QCoro::Task<Json> supportInteractions() const;
    QCoro::Task<void> addSupportInteraction(Json body) const;

    // Public submissions, also sent signed out. Each gives the id of what it created, empty when the
    // answer names none.
    QCoro::Task<QString> createCustomerDeliveryRequest(Json body) const;
    QCoro::Task<QString> submitCustomerFeedback(Json body) const;
    QCoro::Task<QString> publicComplaint(Json body) const;

    QCoro::Task<QList<Json>> alerts() const;
    QCoro::Task<void> acknowledgeAlert(const QString& alertId) const;
    QCoro::Task<void> resolveAlert(const QString& alertId) const;
    QCoro::Task<Json> exceptionsSummary() const;
    QCoro::Task<Json> exceptionsPage(int limit, int offset, const std::optional<QString>& severity) const;
    // Without an event no query is sent.
    QCoro::Task<QList<Json>> auditLogs(const std::optional<QString>& event) const;
    // A missing or empty company id sends only the date.
    QCoro::Task<Json> dailyReport(const std::optional<QString>& companyId, const QString& date) const;

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
