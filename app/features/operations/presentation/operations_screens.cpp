#include "features/operations/presentation/operations_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/operations/presentation/screens/hub_list_screen.h"
#include "features/operations/presentation/screens/warehouse_dashboard_screen.h"

namespace tarvo {

const ScreenRegistration hubListScreen =
    ScreenRegistration::built(u"HubListScreen"_s, [] { return new HubListScreen; });

namespace {

QString warehouseBucketName(WarehouseBucket bucket) {
    switch (bucket) {
    case WarehouseBucket::awaiting: return u"awaiting"_s;
    case WarehouseBucket::custody: return u"custody"_s;
    case WarehouseBucket::processing: return u"processing"_s;
    case WarehouseBucket::returnsAwaitingMerchant: return u"returnsAwaitingMerchant"_s;
    }
    return {};
}

QStringList describe(const WarehouseDashboardArguments& arguments) {
    std::optional<QString> bucket;
    if (arguments.initialBucket) bucket = warehouseBucketName(*arguments.initialBucket);
    return ArgumentLines().add(u"initialTab"_s, arguments.initialTab).add(u"initialBucket"_s, bucket);
}

// The custody queues when the address names a bucket (any value) or "view=queues".
WarehouseDashboardArguments warehouseDashboardArguments(const RouteState& state) {
    const std::optional<QString> bucket = queryText(state, u"bucket"_s);
    return {.initialTab = bucket || queryFlag(state, u"view"_s, u"queues"_s) ? 1 : 0,
            .initialBucket = warehouseBucketFromRoute(bucket)};
}

}  // namespace

const ScreenRegistration warehouseDashboardScreen = ScreenRegistration::built(
    u"WarehouseDashboardScreen"_s, warehouseDashboardArguments,
    [](const WarehouseDashboardArguments& arguments) { return describe(arguments); },
    [](const WarehouseDashboardArguments& arguments) -> QWidget* { return new WarehouseDashboardScreen(arguments); });

}  // namespace tarvo
