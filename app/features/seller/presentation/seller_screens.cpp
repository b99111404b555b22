/*
 * Defines how a route becomes each seller screen. The overview and the returns need nothing from
 * the route, so a plain factory is enough. The handover and the statement go through an arguments
 * struct: one function reads it from the query, another lists its values under the query's names,
 * and the last passes them to the screen's constructor. A new argument must be added to all three.
 */
#include "features/seller/presentation/seller_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/seller/presentation/screens/carrier_handover_screen.h"
#include "features/seller/presentation/screens/carrier_returns_screen.h"
#include "features/seller/presentation/screens/carrier_statement_screen.h"
#include "features/seller/presentation/screens/carriers_screen.h"

namespace tarvo {

namespace {

struct CarrierHandoverArguments {
    std::optional<QString> carrierId;
    bool pick = false;
};

// Fills the struct in member order, so the two must be kept in step. "?carrier=7&pick=1" gives
// carrierId "7" and pick true.
CarrierHandoverArguments carrierHandoverArguments(const RouteState& s) {
    return {queryText(s, u"carrier"_s), queryFlag(s, u"pick"_s, u"1"_s)};
}

struct CarrierStatementArguments {
    std::optional<QString> carrierId;
};

CarrierStatementArguments carrierStatementArguments(const RouteState& s) { return {queryText(s, u"carrier"_s)}; }

}  // namespace

const ScreenRegistration carriersScreen =
    ScreenRegistration::built(u"CarriersScreen"_s, [] { return new CarriersScreen; });
const ScreenRegistration carrierReturnsScreen =
    ScreenRegistration::built(u"CarrierReturnsScreen"_s, [] { return new CarrierReturnsScreen; });
const ScreenRegistration carrierHandoverScreen = ScreenRegistration::built(
    u"CarrierHandoverScreen"_s, carrierHandoverArguments,
    [](const CarrierHandoverArguments& a) {
        // These names match the ones the query is read by.
        return ArgumentLines().add(u"carrier"_s, a.carrierId).add(u"pick"_s, a.pick);
    },
    [](const CarrierHandoverArguments& a) -> QWidget* { return new CarrierHandoverScreen(a.carrierId, a.pick); });

const ScreenRegistration carrierStatementScreen = ScreenRegistration::built(
    u"CarrierStatementScreen"_s, carrierStatementArguments,
    [](const CarrierStatementArguments& a) { return ArgumentLines().add(u"carrier"_s, a.carrierId); },
    [](const CarrierStatementArguments& a) -> QWidget* { return new CarrierStatementScreen(a.carrierId); });

}  // namespace tarvo
