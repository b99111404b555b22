/*
 * Pins down how a shipment status is read from text, labelled for users and moved on by staff.
 * Parsing and labels are checked as lookups with literal results, while the transition rules are
 * checked first for one status and then for whole shipments that must agree on their targets.
 * Target lists are compared in order, so reordering the rules fails here even when the sets stay
 * equal. Labels asked for without a language flag depend on the current application language,
 * which one check switches for a few lines.
 */
#include "core/models/shipment_status.h"
#include "core/models/shipment_status_label.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_transition_rules.h"

#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;
using Statuses = QList<ShipmentStatus>;

// Builds a shipment that differs from the default in status alone, so the transition cases rest on
// nothing else.
Shipment inStatus(ShipmentStatus status) {
    Shipment shipment;
    shipment.status = status;
    return shipment;
}

}  // namespace

// The underscore spelling and the camel-case alias are both accepted. The case with a leading
// space separates the two parsers: the first gives created, the second trims and gives delivered.
// Letter case is not folded, so "Delivered" is unknown to both.
TEST(ShipmentStatus, ParseIsExactAndFallsBackToCreatedWhileTryParseTrimsAndFindsNothing) {
    const struct {
        std::optional<QString> text;
        ShipmentStatus parsed;
        std::optional<ShipmentStatus> tried;
    } cases[] = {
        {u"pending_pickup"_s, S::pendingPickup, S::pendingPickup},
        {u"pendingPickup"_s, S::pendingPickup, S::pendingPickup},
        {u"not_received_from_courier"_s, S::notReceivedFromCourier, S::notReceivedFromCourier},
        {u"returnedToMerchant"_s, S::returnedToMerchant, S::returnedToMerchant},
        {u"damaged"_s, S::damaged, S::damaged},
        {u" delivered"_s, S::created, S::delivered},
        {u"Delivered"_s, S::created, std::nullopt},
        {u"in-warehouse"_s, S::created, std::nullopt},
        {u""_s, S::created, std::nullopt},
        {u"   "_s, S::created, std::nullopt},
        {std::nullopt, S::created, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(u"<none>"_s).toStdString());
        EXPECT_EQ(parseShipmentStatus(c.text), c.parsed);
        // A missing text reaches this parser as a null string, which must find nothing just as
        // blank text does.
        EXPECT_EQ(tryParseShipmentStatus(c.text.value_or(QString())), c.tried);
    }
    // Walks the enum by number, so its values must run from 0 to shipmentStatusCount - 1 without
    // gaps. A status other than created whose database text is not recognised would come back as
    // created and fail here.
    for (int index = 0; index < shipmentStatusCount; ++index) {
        const auto status = static_cast<ShipmentStatus>(index);
        EXPECT_EQ(parseShipmentStatus(shipmentStatusDbValue(status)), status);
    }
}

TEST(ShipmentStatusLabel, LabelsFollowTheLanguageAndUnknownValuesShowAsGiven) {
    EXPECT_EQ(ShipmentStatusLabel::forStatus(S::inWarehouse, true), u"In Hub"_s);
    EXPECT_EQ(ShipmentStatusLabel::forStatus(S::inWarehouse, false), u"داخل المخزن"_s);
    EXPECT_EQ(ShipmentStatusLabel::forStatus(S::processing, true), u"Ready for Runsheet"_s);
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(ShipmentStatusLabel::forStatus(S::notReceivedFromCourier), u"Uncollected from Courier"_s);
    }
    // The English scope has ended, so the label must follow the earlier language again, which is
    // Arabic here.
    EXPECT_EQ(ShipmentStatusLabel::forStatus(S::notReceivedFromCourier), u"لسه متستلمتش من المندوب"_s);

    // forDbValue matches the exact database text and echoes the rest untouched, so " lost" keeps
    // its space. forAnyValue also trims and takes aliases. The labels are computed while the table
    // is built, before a trace names the case.
    const struct {
        const char* name;
        QString label;
        QString expected;
    } cases[] = {
        {"db value", ShipmentStatusLabel::forDbValue(u"returned_to_merchant"_s, true), u"Returned to Shipper"_s},
        {"no db value", ShipmentStatusLabel::forDbValue(std::nullopt, true), u""_s},
        {"unknown db value", ShipmentStatusLabel::forDbValue(u"teleported"_s, true), u"teleported"_s},
        {"alias is no db value", ShipmentStatusLabel::forDbValue(u"pendingPickup"_s, true), u"pendingPickup"_s},
        {"untrimmed db value", ShipmentStatusLabel::forDbValue(u" lost"_s, true), u" lost"_s},
        {"any value by alias", ShipmentStatusLabel::forAnyValue(u"outForDelivery"_s, true), u"Out for Delivery"_s},
        {"any value trimmed", ShipmentStatusLabel::forAnyValue(u" lost "_s, false), u"مفقودة"_s},
        {"any unknown value", ShipmentStatusLabel::forAnyValue(u"teleported"_s, true), u"teleported"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label, c.expected);
    }
}

TEST(ShipmentTransitionRules, StaffMaySetOnlyTheListedTargetsAndSeveralShipmentsShareTheirCommonOnes) {
    // An empty list marks a final status: lost and damaged can be reached from several statuses,
    // but staff cannot leave them.
    const struct {
        ShipmentStatus current;
        Statuses targets;
    } table[] = {
        {S::created, {S::inWarehouse}},
        {S::pendingPickup, {S::inWarehouse}},
        {S::inWarehouse, {S::processing, S::lost, S::damaged}},
        {S::processing, {S::inWarehouse, S::rescheduled, S::lost, S::damaged}},
        {S::outForDelivery, {S::rescheduled, S::lost, S::damaged}},
        {S::rescheduled, {S::inWarehouse, S::lost, S::damaged}},
        {S::notReceivedFromCourier, {S::lost, S::damaged}},
        {S::lineInWarehouse, {S::lost, S::damaged}},
        {S::delivered, {}},
        {S::partialDelivered, {}},
        {S::returned, {}},
        {S::returnInWarehouse, {}},
        {S::returnedToMerchant, {}},
        {S::lost, {}},
        {S::damaged, {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(shipmentStatusDbValue(row.current).toStdString());
        EXPECT_EQ(ShipmentTransitionRules::legalTargets(row.current), row.targets);
    }

    // The result is the intersection of the targets. Processing and rescheduled share inWarehouse,
    // lost and damaged, while rescheduled itself drops out because the second shipment does not
    // allow it. No shipments give no targets, not all of them.
    const struct {
        const char* name;
        QList<Shipment> shipments;
        Statuses common;
    } cases[] = {
        {"none", {}, {}},
        {"one", {inStatus(S::processing)}, {S::inWarehouse, S::rescheduled, S::lost, S::damaged}},
        {"in the first shipment's order", {inStatus(S::processing), inStatus(S::rescheduled)},
         {S::inWarehouse, S::lost, S::damaged}},
        {"narrowed", {inStatus(S::inWarehouse), inStatus(S::processing)}, {S::lost, S::damaged}},
        {"a final status empties it", {inStatus(S::outForDelivery), inStatus(S::delivered), inStatus(S::lost)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShipmentTransitionRules::commonLegalTargets(c.shipments), c.common);
    }
}
