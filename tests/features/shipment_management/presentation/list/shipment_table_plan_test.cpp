/*
 * Pins the arithmetic that decides which columns the shipment table shows at a given width. Column
 * widths are measured from a page of rows and summed for each plan, and the widest plan that fits
 * is used; when none fits the result is empty and the list falls back to cards. Measuring takes
 * the text width function as an argument, so a fixed ten pixels a character makes the sums
 * predictable. The last test checks the surface's own choice, with and without the quick view.
 */
#include "core/localization/app_locale_registry.h"
#include "core/theme/text_style.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/shipment_table_plan.h"
#include "features/shipment_management/presentation/list/shipments_surface.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Ten pixels a character, whatever the style: widths the test can add up.
int tenPerCharacter(const QString& text, const TextStyle&) { return int(text.size()) * 10; }

Shipment planShipment(const QString& tracking, std::optional<qint64> hub = std::nullopt) {
    Shipment shipment;
    shipment.id = tracking;
    shipment.trackingNumber = tracking;
    shipment.customerCity = u"Giza"_s;
    shipment.amountToCollect = 250;
    shipment.shippingCost = 45.5;
    shipment.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
    shipment.inTransitToHubId = hub;
    return shipment;
}

class ShipmentTablePlanTest : public ::testing::Test {
protected:
    // Headers and status labels are measured as text, so the expected widths hold for English
    // only: "Created" has seven characters and gives 70.
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

}  // namespace

TEST_F(ShipmentTablePlanTest, MeasuresHeadersAndTheWidestDistinctValues) {
    const QList<Shipment> page{planShipment(u"AWB-1"_s), planShipment(u"AWB-LONGER-NUMBER"_s)};
    // Each column takes the wider of its header and its values. The second tracking number has 17
    // characters, hence 170 against 70 for "Waybill".
    const ShipmentColumnWidths widths =
        ShipmentColumnWidths::measure(page, {u"Ready to Settle"_s}, true, true, true, tenPerCharacter);
    EXPECT_EQ(widths.waybill, 170);           // the longest tracking number beats "Waybill"
    EXPECT_EQ(widths.consignee, 130);         // at least 130
    EXPECT_EQ(widths.waybillConsignee, 190);  // "Waybill / Consignee"
    EXPECT_EQ(widths.city, 40);               // "City" and "Giza"
    EXPECT_EQ(widths.status, 28 + 70);        // "Created", no in-transit part
    EXPECT_EQ(widths.settlement, 43 + 150);   // "Ready to Settle" beats the header
    EXPECT_EQ(widths.actions, 48 * 4);        // details, print, status and the menu
    EXPECT_EQ(widths.compactActions, 96);

    const ShipmentColumnWidths transit =
        ShipmentColumnWidths::measure({planShipment(u"A"_s, 12)}, {}, false, false, false, tenPerCharacter);
    // A row on its way to a hub adds 40 and the hub's text to the plain status width, 208 in all.
    EXPECT_EQ(transit.status, 28 + 70 + 40 + 70);  // "Created" and "Hub #12"
    EXPECT_EQ(transit.actions, 96);                // details and print alone
}

TEST_F(ShipmentTablePlanTest, DropsColumnsInTurnAsTheWidthShrinksThenGivesCards) {
    ShipmentColumnWidths widths;
    widths.selectable = true;
    widths.waybill = 100;
    widths.consignee = 130;
    widths.waybillConsignee = 130;
    widths.city = 60;
    widths.status = 90;
    widths.cod = 70;
    widths.shipping = 70;
    widths.date = 80;
    widths.settlement = 150;
    widths.actions = 192;
    widths.compactActions = 96;
    // Frame 22, checkbox 46, 24 between columns; the full plan counts the consignee at 190.
    const std::array<int, 7> needed{
        {22 + 46 + 100 + 190 + 60 + 90 + 70 + 70 + 80 + 150 + 192 + 24 * 8,
         22 + 46 + 100 + 130 + 60 + 90 + 70 + 70 + 80 + 192 + 24 * 7,
         22 + 46 + 100 + 130 + 60 + 90 + 70 + 80 + 192 + 24 * 6, 22 + 46 + 100 + 130 + 60 + 90 + 70 + 192 + 24 * 5,
         22 + 46 + 100 + 130 + 90 + 70 + 192 + 24 * 4, 22 + 46 + 100 + 130 + 90 + 70 + 96 + 24 * 4,
         22 + 46 + 130 + 90 + 70 + 96 + 24 * 3}};
    // The seven sums are 1262, 1028, 934, 830, 746, 650 and 526. Settlement goes first, then one
    // of the money columns, the date and the city; after that the actions turn compact, and last
    // the waybill and the consignee share a column.
    const auto& plans = ShipmentTablePlan::narrowing();
    for (std::size_t n = 0; n < plans.size(); ++n) {
        EXPECT_EQ(widths.tableWidth(plans[n]), needed[n]) << "plan " << n + 1;
        // A plan still fits at exactly its own width, and one pixel less moves on to the next:
        // 1262 gives the first plan, 1261 the second.
        EXPECT_EQ(widths.fit(needed[n]), plans[n]) << "plan " << n + 1;
        if (n > 0) {
            EXPECT_EQ(widths.fit(needed[n - 1] - 1), plans[n]) << "just too narrow for plan " << n;
        }
    }
    EXPECT_EQ(widths.fit(needed[6] - 1), std::nullopt);
    widths.selectable = false;
    // Turning selection off saves 32, less than the 46 of the checkbox column, so the narrowest
    // plan needs 494.
    EXPECT_EQ(widths.tableWidth(plans[6]), needed[6] - 32);
}

TEST_F(ShipmentTablePlanTest, WithoutTheQuickViewTheListSwitchesToTheTableAt860) {
    // Fails the test if it is called: without the quick view the fixed limit of 860 decides, and
    // no rows may be measured for it.
    const auto neverMeasured = []() -> ShipmentColumnWidths {
        ADD_FAILURE() << "measured without the quick view";
        return {};
    };
    EXPECT_EQ(ShipmentsSurface::planFor(859, false, false, neverMeasured), std::nullopt);
    EXPECT_EQ(ShipmentsSurface::planFor(860, false, false, neverMeasured), ShipmentTablePlan::full());
    EXPECT_EQ(ShipmentsSurface::planFor(2000, false, true, neverMeasured),
              ShipmentTablePlan::full().withoutSettlement());

    ShipmentColumnWidths wide;
    wide.actions = 5000;  // even plan 5 is too wide, but compact actions fit
    wide.compactActions = 96;
    // Index 5 is the sixth plan, the first to count compactActions instead of the 5000 of the full
    // actions.
    EXPECT_EQ(ShipmentsSurface::planFor(800, true, false, [&] { return wide; }), ShipmentTablePlan::narrowing()[5]);
    // The compact actions and the frame alone take 96 + 22 = 118, so no plan fits into 100.
    EXPECT_EQ(ShipmentsSurface::planFor(100, true, false, [&] { return wide; }), std::nullopt);
}
