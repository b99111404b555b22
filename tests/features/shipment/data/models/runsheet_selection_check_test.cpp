/*
 * Checks whether a selection of shipments may go on one runsheet. The check reports a single
 * problem, the first in a fixed order, with the number of shipments that cause it. A selection
 * that passes yields its common branch and the cash to expect instead.
 */
#include "features/shipment/data/models/runsheet_selection_check.h"

#include "features/shipment/data/models/shipment.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The defaults describe a shipment that passes, so each case spells out just what differs from it.
Shipment runsheetCandidate(std::optional<qint64> hub, ShipmentStatus status = ShipmentStatus::inWarehouse,
                           std::optional<qint64> runsheet = std::nullopt, double cod = 0) {
    Shipment shipment;
    shipment.currentHubId = hub;
    shipment.status = status;
    shipment.runsheetId = runsheet;
    shipment.amountToCollect = cod;
    return shipment;
}

}  // namespace

TEST(RunsheetSelectionCheck, RefusesInOrderAndCountsTheOffendingShipments) {
    using P = RunsheetSelectionCheck::Problem;
    using S = ShipmentStatus;
    // The offending count covers the reported problem alone. In the second case one shipment lacks
    // a hub and another is already on runsheet 7, yet the count is 1. An empty selection and one
    // across several hubs count 0, since no single shipment is at fault.
    const struct {
        const char* name;
        QList<Shipment> selection;
        std::optional<P> problem;
        int offending;
    } cases[] = {
        {"empty", {}, P::empty, 0},
        {"a missing hub comes before every other problem",
         {runsheetCandidate(std::nullopt, S::delivered), runsheetCandidate(1, S::created, 7), runsheetCandidate(2)},
         P::withoutHub, 1},
        {"one already on a runsheet", {runsheetCandidate(1), runsheetCandidate(1, S::inWarehouse, 9)}, P::notReady, 1},
        {"statuses a runsheet does not take",
         {runsheetCandidate(1, S::outForDelivery), runsheetCandidate(1, S::created), runsheetCandidate(1, S::processing)},
         P::notReady, 2},
        {"two branches", {runsheetCandidate(1), runsheetCandidate(2, S::rescheduled)}, P::severalHubs, 0},
        {"every status it takes, one branch",
         {runsheetCandidate(3, S::inWarehouse), runsheetCandidate(3, S::lineInWarehouse),
          runsheetCandidate(3, S::processing), runsheetCandidate(3, S::rescheduled)},
         std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunsheetSelectionCheck check = RunsheetSelectionCheck::of(c.selection);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(check.offending, c.offending);
        // The branch is set exactly when there is no problem, so a caller can't pick up a hub from
        // a refused selection.
        EXPECT_EQ(check.hubId.has_value(), !c.problem);
    }
}

TEST(RunsheetSelectionCheck, APassingSelectionExpectsTheSumOfItsCashOnItsBranch) {
    const RunsheetSelectionCheck check = RunsheetSelectionCheck::of(
        {runsheetCandidate(5, ShipmentStatus::inWarehouse, std::nullopt, 100),
         runsheetCandidate(5, ShipmentStatus::inWarehouse, std::nullopt, 0),
         runsheetCandidate(5, ShipmentStatus::inWarehouse, std::nullopt, 50.5)});
    EXPECT_EQ(check.hubId, 5);
    EXPECT_DOUBLE_EQ(check.expectedTotal, 150.5);
}
