/*
 * Turns addresses into screens. A registration whose screen takes arguments has three steps: a
 * reader fills a small struct from the RouteState, a describe overload renders that struct as
 * named lines, and a factory passes it to the screen's constructor. Registrations without
 * arguments have only the factory. Text from the address is converted in the readers, so the
 * screens receive typed values and malformed input is settled before they are built.
 */
#include "features/operations/presentation/operations_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/operations/presentation/customer_service/customer_service_center_screen.h"
#include "features/operations/presentation/dispatch/dispatch_targets_screen.h"
#include "features/operations/presentation/dispatch/dispatch_workspace_screen.h"
#include "features/operations/presentation/flow/operations_flow_screen.h"
#include "features/operations/presentation/follow_up/advanced_operations_screen.h"
#include "features/operations/presentation/hubs/hub_list_screen.h"
#include "features/operations/presentation/returns/courier_returns_receiving_screen.h"
#include "features/operations/presentation/returns/returns_management_screen.h"
#include "features/operations/presentation/runsheets/runsheet_creation_screen.h"
#include "features/operations/presentation/runsheets/runsheet_details_screen.h"
#include "features/operations/presentation/warehouse/warehouse_dashboard_screen.h"
#include "features/shipment/data/models/shipment_deep_link.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

struct RunsheetCreationArguments {
    // Stays empty when the address names no branch, which keeps "no branch" apart from an id of 0.
    std::optional<int> hubId;
};

// "hub_id=7" gives 7; a missing or non-numeric value gives no branch, and the screen opens all the
// same.
RunsheetCreationArguments runsheetCreationArguments(const RouteState& state) {
    return {decimal(queryText(state, u"hub_id"_s))};
}

QStringList describe(const RunsheetCreationArguments& arguments) {
    return ArgumentLines().add(u"hubId"_s, arguments.hubId);
}

// Here 0 stands for "no valid id", unlike the optional branch above, because the path always has
// an id segment.
struct RunsheetDetailsArguments {
    int runsheetId = 0;
};

// "/warehouse/runsheets/12" gives 12 and "/warehouse/runsheets/abc" gives 0. The screen is still
// opened with that 0, so it has to cope with an id that names no runsheet.
RunsheetDetailsArguments runsheetDetailsArguments(const RouteState& state) {
    return {decimal(pathText(state, u"id"_s)).value_or(0)};
}

QStringList describe(const RunsheetDetailsArguments& arguments) {
    return ArgumentLines().add(u"runsheetId"_s, arguments.runsheetId);
}

// The reader below sets at most one of the two: a start query rules out runsheetsOnly. With
// neither set, the desk opens without a filter or restriction from the address.
struct DispatchWorkspaceArguments {
    std::optional<ShipmentQuery> startQuery;
    bool runsheetsOnly = false;
};

// A filter in the address starts the pool on it; without one, "view=runsheets" shows the runsheets only.
DispatchWorkspaceArguments dispatchWorkspaceArguments(const RouteState& state) {
    std::optional<ShipmentQuery> startQuery = parseShipmentDeepLinkQuery(queryMap(state));
    // The filter wins when the address has both: with a parsed filter and "view=runsheets" this is
    // false, so the pool the filter applies to is not hidden.
    const bool runsheetsOnly = !startQuery && queryFlag(state, u"view"_s, u"runsheets"_s);
    return {std::move(startQuery), runsheetsOnly};
}

QStringList describe(const DispatchWorkspaceArguments& arguments) {
    return ArgumentLines().add(u"startQuery"_s, arguments.startQuery).add(u"runsheetsOnly"_s, arguments.runsheetsOnly);
}

}  // namespace

// Takes nothing from the address. The factory creates a new screen on each call, so no state is
// carried over from an earlier visit through this registration.
const ScreenRegistration hubListScreen =
    ScreenRegistration::built(u"HubListScreen"_s, [] { return new HubListScreen; });

const ScreenRegistration dispatchTargetsScreen =
    ScreenRegistration::built(u"DispatchTargetsScreen"_s, [] { return new DispatchTargetsScreen; });

const ScreenRegistration returnsManagementScreen =
    ScreenRegistration::built(u"ReturnsManagementScreen"_s, [] { return new ReturnsManagementScreen; });

// The order of the functions matters: reader, describer, factory. The lambda around describe picks
// the overload for this struct, since the bare name stands for several functions, and the
// factory's explicit return type turns the concrete screen pointer into a QWidget pointer.
const ScreenRegistration runsheetCreationScreen = ScreenRegistration::built(
    u"RunsheetCreationScreen"_s, runsheetCreationArguments,
    [](const RunsheetCreationArguments& arguments) { return describe(arguments); },
    [](const RunsheetCreationArguments& arguments) -> QWidget* {
        // Widens the id from int to the qint64 the screen takes; an absent branch stays absent and
        // does not become 0.
        return new RunsheetCreationScreen(arguments.hubId ? std::optional<qint64>(*arguments.hubId) : std::nullopt);
    });

const ScreenRegistration runsheetDetailsScreen = ScreenRegistration::built(
    u"RunsheetDetailsScreen"_s, runsheetDetailsArguments,
    [](const RunsheetDetailsArguments& arguments) { return describe(arguments); },
    [](const RunsheetDetailsArguments& arguments) -> QWidget* {
        return new RunsheetDetailsScreen(arguments.runsheetId);
    });

const ScreenRegistration dispatchWorkspaceScreen = ScreenRegistration::built(
    u"DispatchWorkspaceScreen"_s, dispatchWorkspaceArguments,
    [](const DispatchWorkspaceArguments& arguments) { return describe(arguments); },
    [](const DispatchWorkspaceArguments& arguments) -> QWidget* {
        return new DispatchWorkspaceScreen(arguments.startQuery, arguments.runsheetsOnly);
    });

const ScreenRegistration courierReturnsReceivingScreen = ScreenRegistration::built(
    u"CourierReturnsReceivingScreen"_s, [] { return new CourierReturnsReceivingScreen; });

const ScreenRegistration customerServiceCenterScreen = ScreenRegistration::built(
    u"CustomerServiceCenterScreen"_s, [] { return new CustomerServiceCenterScreen; });
namespace {

// Gives the bucket a readable name for describe. The switch has no default, so compilers can warn
// when an enumerator is added without a name; the null string at the end is reached only by a
// value outside the listed ones.
QString warehouseBucketName(WarehouseBucket bucket) {
    switch (bucket) {
    case WarehouseBucket::awaiting: return u"awaiting"_s;
    case WarehouseBucket::custody: return u"custody"_s;
    case WarehouseBucket::processing: return u"processing"_s;
    case WarehouseBucket::returnsAwaitingMerchant: return u"returnsAwaitingMerchant"_s;
    }
    return {};
}

// The name is filled in only when there is a bucket, so ArgumentLines receives an empty optional
// and not an empty name.
QStringList describe(const WarehouseDashboardArguments& arguments) {
    std::optional<QString> bucket;
    if (arguments.initialBucket) bucket = warehouseBucketName(*arguments.initialBucket);
    return ArgumentLines().add(u"initialTab"_s, arguments.initialTab).add(u"initialBucket"_s, bucket);
}

// The custody queues when the address names a bucket (any value) or "view=queues".
WarehouseDashboardArguments warehouseDashboardArguments(const RouteState& state) {
    const std::optional<QString> bucket = queryText(state, u"bucket"_s);
    // The condition groups as (bucket || view=queues) ? 1 : 0, where tab 1 is the custody queues.
    // It tests the raw text, not the parsed bucket, so "bucket=xyz" still opens tab 1, whatever
    // warehouseBucketFromRoute makes of "xyz".
    return {.initialTab = bucket || queryFlag(state, u"view"_s, u"queues"_s) ? 1 : 0,
            .initialBucket = warehouseBucketFromRoute(bucket)};
}

}  // namespace

// The whole struct goes to the constructor, so a new field reaches the screen without a change
// here; only the reader and describe need to know it.
const ScreenRegistration warehouseDashboardScreen = ScreenRegistration::built(
    u"WarehouseDashboardScreen"_s, warehouseDashboardArguments,
    [](const WarehouseDashboardArguments& arguments) { return describe(arguments); },
    [](const WarehouseDashboardArguments& arguments) -> QWidget* { return new WarehouseDashboardScreen(arguments); });

const ScreenRegistration operationsFlowScreen =
    ScreenRegistration::built(u"OperationsFlowScreen"_s, [] { return new OperationsFlowScreen; });

const ScreenRegistration advancedOperationsScreen =
    ScreenRegistration::built(u"AdvancedOperationsScreen"_s, [] { return new AdvancedOperationsScreen; });

}  // namespace tarvo
