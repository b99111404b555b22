/*
 * Exercises the models behind taking merchant shipments into the warehouse. One part reads the
 * server's receipt answer and tolerates missing or oddly typed fields. The other drives a pick
 * list whose state is a set of shipments, a search text and ticks: the search decides which rows
 * are shown, select-all acts on those rows, and a new read may keep or drop the ticks. The branch
 * rules are free functions that take the active branches and an optional choice.
 */
#include "features/operations/data/models/warehouse/intake_pick_selection.h"
#include "features/operations/data/models/warehouse/merchant_receipt_answer.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Builds a shipment through the JSON reader; keys in extra overwrite the defaults, so a test
// states just the fields it cares about.
Shipment pickShipment(int n, const Json& extra = Json::object()) {
    Json row{{"id", "s" + std::to_string(n)},
             {"tracking_number", "TRV-" + std::to_string(n)},
             {"merchant_id", "m1"},
             {"customer_name", "Mona " + std::to_string(n)},
             {"customer_address", "12 Nile St"},
             {"created_at", "2024-05-01T10:00:00Z"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return Shipment::fromJson(row);
}

QStringList idsOf(const IntakePickSelection& selection) {
    QStringList ids;
    // shown() holds row indexes, not ids, so they must be looked up in the same selection's
    // shipments().
    for (int row : selection.shown()) ids << selection.shipments()[row].id;
    return ids;
}

}  // namespace

TEST(MerchantReceiptAnswer, TheAnswerSaysWhetherItWasAlreadyReceivedAndWhere) {
    // Already received comes from a boolean true or from result being "already_received"; the
    // string "true" does not count. Only line_in_warehouse turns intoWarehouse off here: an
    // absent, null or numeric status leaves it on, and an array reads like an empty object.
    const struct {
        const char* answer;
        bool already;
        bool intoWarehouse;
        std::optional<QString> number;
    } cases[] = {
        {R"({"tracking_number":"TRV-1","status":"in_warehouse"})", false, true, u"TRV-1"_s},
        {R"({})", false, true, std::nullopt},
        {R"({"status":"line_in_warehouse"})", false, false, std::nullopt},
        {R"({"already_received":true,"tracking_number":"  "})", true, true, std::nullopt},
        {R"({"already_received":"true"})", false, true, std::nullopt},
        {R"({"result":"already_received","status":null})", true, true, std::nullopt},
        {R"({"result":"received","status":7})", false, true, std::nullopt},
        {R"([1,2])", false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const MerchantReceiptAnswer read = MerchantReceiptAnswer::fromJson(Json::parse(c.answer));
        EXPECT_EQ(read.alreadyReceived, c.already);
        EXPECT_EQ(read.intoWarehouse(), c.intoWarehouse);
        EXPECT_EQ(read.trackingNumber, c.number);
    }
    const auto named = MerchantReceiptAnswer::fromJson(Json::parse(R"({"customer_name":"Mona","city":" "})"));
    EXPECT_EQ(named.customerName, u"Mona"_s);
    // Blank text reads as no value, just as the blank tracking number does above.
    EXPECT_EQ(named.city, std::nullopt);
}

TEST(IntakePickSelection, TheSearchLooksInEightFieldsWhateverTheCase) {
    IntakePickSelection selection;
    // Rows 1 to 3 keep the default address "12 Nile St", so the search "nile store" proves that
    // the whole phrase must match: it finds row 3 alone.
    selection.setShipments({pickShipment(1, {{"customer_phone", "01001234567"}}),
                            pickShipment(2, {{"city", "Giza"}, {"customer_area", "Dokki"}}),
                            pickShipment(3, {{"merchant_store_name", "Nile Store"}}),
                            pickShipment(4, {{"external_reference", "SHOP-77"}, {"customer_address", "9 Tahrir Sq"}})},
                           false);
    const struct {
        QString search;
        QStringList shown;
    } cases[] = {
        {u""_s, {u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s}},
        {u"  trv-3 "_s, {u"s3"_s}},
        {u"MONA 2"_s, {u"s2"_s}},
        {u"0100123"_s, {u"s1"_s}},
        {u"giza"_s, {u"s2"_s}},
        {u"dokki"_s, {u"s2"_s}},
        {u"tahrir"_s, {u"s4"_s}},
        {u"nile store"_s, {u"s3"_s}},
        {u"shop-77"_s, {u"s4"_s}},
        // A match never spans two fields.
        {u"1 0100"_s, {}},
        {u"nothing"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        // The text is trimmed before matching, and each call replaces the previous search on the
        // same selection. An empty search shows all four rows.
        selection.setSearch(c.search);
        EXPECT_EQ(idsOf(selection), c.shown);
        EXPECT_EQ(selection.isSearching(), !c.search.trimmed().isEmpty());
    }
}

TEST(IntakePickSelection, SelectAllTicksTheFirstTwoHundredShownAndTheRestKeepTheirTicks) {
    QList<Shipment> shipments;
    // Rows 0 to 249 are in Cairo and 250 to 299 in Aswan, so s260 is hidden once the search is
    // "cairo".
    for (int n = 0; n < 300; ++n) shipments << pickShipment(n, {{"city", n < 250 ? "Cairo" : "Aswan"}});
    IntakePickSelection selection;
    selection.setShipments(shipments, false);
    selection.setTicked(u"s260"_s, true);
    selection.setSearch(u"cairo"_s);
    EXPECT_EQ(selection.matchedCount(), 250);
    ASSERT_EQ(selection.shown().size(), 200);
    EXPECT_FALSE(selection.allShownTicked());

    selection.setAllShownTicked(true);
    EXPECT_TRUE(selection.allShownTicked());
    // 200 shown rows plus the hidden s260 make 201. s200 matches the search but is the 201st
    // match, beyond the shown limit, so it stays unticked.
    EXPECT_EQ(selection.tickedCount(), 201);
    EXPECT_FALSE(selection.isTicked(u"s200"_s));
    // Ticking order: the one ticked first, then the shown rows in their order.
    EXPECT_EQ(selection.tickedShipments().first().id, u"s260"_s);
    EXPECT_EQ(selection.tickedShipments()[1].id, u"s0"_s);

    // Unticking touches the shown rows alone, which is why the hidden s260 survives.
    selection.setAllShownTicked(false);
    EXPECT_EQ(selection.tickedCount(), 1);
    EXPECT_TRUE(selection.isTicked(u"s260"_s));
    selection.setSearch(u"no such"_s);
    // With no rows shown the answer is false, not vacuously true.
    EXPECT_FALSE(selection.allShownTicked());
}

TEST(IntakePickSelection, ANewReadKeepsTheTicksOfShipmentsStillWaitingOnlyWhenAsked) {
    IntakePickSelection selection;
    selection.setShipments({pickShipment(1), pickShipment(2), pickShipment(3)}, false);
    selection.setTicked(u"s3"_s, true);
    selection.setTicked(u"s1"_s, true);
    selection.setTicked(u"s2"_s, true);
    selection.setTicked(u"s2"_s, false);

    // Keeping ticks still drops those whose shipment is gone: s1 was ticked but is not in the new
    // list, s2 was unticked earlier, so s3 alone remains.
    selection.setShipments({pickShipment(3), pickShipment(4)}, true);
    EXPECT_EQ(selection.tickedCount(), 1);
    EXPECT_TRUE(selection.isTicked(u"s3"_s));
    EXPECT_FALSE(selection.isTicked(u"s1"_s));

    // The list is identical to the last one, so it is the false flag that clears the tick.
    selection.setShipments({pickShipment(3), pickShipment(4)}, false);
    EXPECT_EQ(selection.tickedCount(), 0);
}

TEST(IntakePickSelection, TheBranchIsChosenByItselfOnlyWhenThereIsOne) {
    EXPECT_EQ(intakeBranch({}, std::nullopt), std::nullopt);
    EXPECT_FALSE(intakeNeedsBranchChoice({}, std::nullopt));
    EXPECT_EQ(intakeBranch({7}, std::nullopt), 7);
    EXPECT_FALSE(intakeNeedsBranchChoice({7}, std::nullopt));
    EXPECT_EQ(intakeBranch({7, 9}, std::nullopt), std::nullopt);
    EXPECT_TRUE(intakeNeedsBranchChoice({7, 9}, std::nullopt));
    EXPECT_EQ(intakeBranch({7, 9}, 9), 9);
    EXPECT_FALSE(intakeNeedsBranchChoice({7, 9}, 9));
    // A choice no longer among the active branches counts as none.
    EXPECT_TRUE(intakeNeedsBranchChoice({7, 9}, 4));
    // The stale choice 4 is ignored, and the single active branch 7 is then taken by itself.
    EXPECT_EQ(intakeBranch({7}, 4), 7);
}
