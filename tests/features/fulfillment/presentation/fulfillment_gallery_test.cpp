/*
 * Renders the six fulfillment pages with filled-in data and saves a picture of each in every
 * gallery look. The fixture queues backend answers, signIn builds the provider scope for a role,
 * and saveGallery opens a screen, polls a readiness check and grabs the image. The check waits for
 * list rows, and for three pages also opens the first card so that the picture shows its details.
 * Rows refer to each other by id across the answers, so changing an id in one of them changes what
 * the other pages can look up.
 */
#include "features/fulfillment/presentation/screens/admin/admin_inbound_receiving_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_inventory_screen.h"
#include "features/fulfillment/presentation/screens/admin/admin_picking_packing_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_fulfillment_orders_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inbound_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inventory_screen.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "framework/view/lazy_list.h"
#include <QtTest/QTest>
#include "fulfillment_screen_fixture.h"

using namespace tarvo;

namespace {

class FulfillmentGalleryTest : public FulfillmentScreenTest {
protected:
    void SetUp() override {
        // The base prepares the backend and sets the language to Arabic before the answers below
        // are queued.
        FulfillmentScreenTest::SetUp();
        // The products vary what a card has to cope with: a long name with a barcode, a Latin name
        // without one, and p3, whose merchant m9 has no profile below.
        backend.on("GET", u"/api/v1/fulfillment/products"_s)
            .reply(200, fulfillmentAnswer({fulfillmentProductRow("p1", "عطر عود شرقي مع علبة هدايا", "OUD-100", "m1", "6221234"),
                                           fulfillmentProductRow("p2", "Sandalwood candle", "CAN-7", "m2"),
                                           fulfillmentProductRow("p3", "شمعة فانيليا", "CAN-9", "m9")}));
        // p1 lies in two bins, which add up to 5 on hand, 2 allocated and 3 available. p2 has a
        // bin with nothing in it, and p3 has no stock row at all.
        backend.on("GET", u"/api/v1/fulfillment/inventory"_s)
            .reply(200, fulfillmentAnswer({fulfillmentStockRow("s1", "p1", 4, 2, 2, "A-01"), fulfillmentStockRow("s2", "p1", 1, 0, 1, "B-07"),
                                           fulfillmentStockRow("s3", "p2", 0, 0, 0)}));
        // in2 names product p9, which is not among the products, and in3 has no "items" key, so
        // the pages must draw both cases.
        backend.on("GET", u"/api/v1/fulfillment/inbound-requests"_s)
            .reply(200, fulfillmentAnswer({fulfillmentInboundRow("3fa85f64-5717", "pending", {{{"p1", 10}, {"p2", 5}}}, "2024-03-09T00:00:00"),
                                           fulfillmentInboundRow("in2", "receiving", {{{"p9", 3}}}),
                                           fulfillmentInboundRow("in3", "completed")}));
        backend.on("GET", u"/api/v1/fulfillment/orders"_s)
            .reply(200, fulfillmentAnswer({fulfillmentOrderRow("o1", "picking", "منى عبد الله", {{{"p1", 2}, {"p2", 1}}}, 150),
                                           fulfillmentOrderRow("o2", "packed", "Evangeline Worthington", {{{"p3", 1}}}, 980.25),
                                           fulfillmentOrderRow("o3", "shipped", "سارة", {{{"p1", 1}}})}));
        // m1 has a store name while m2 has only a full name.
        backend.on("GET", u"/api/v1/profiles"_s)
            .reply(200, R"({"data":[{"id":"m1","store_name":"متجر النيل"},{"id":"m2","full_name":"Delta Shop"}]})");
    }
};

// Opens the first card of the list once it is made.
bool openFirst(QWidget& page, const char* header) {
    // The check is made anew on each poll, so a missing header just means not yet.
    auto* first = page.findChild<QWidget*>(QString::fromLatin1(header));
    // Placed and shown first, so the click lands on it: a list lays out and shows new rows a turn later.
    if (!first || first->height() == 0 || !first->isVisible()) return false;
    // The header must be a direct child of the ExpandableRow. With another parent the cast gives
    // null and the function keeps returning false until the wait runs out.
    auto* row = qobject_cast<ExpandableRow*>(first->parentWidget());
    // Clicks only a closed row. The caller polls this function, and a second click on an open row
    // would close it again.
    if (row && !row->isExpanded()) click(first);
    return row && row->isExpanded();
}

}  // namespace

TEST_F(FulfillmentGalleryTest, TheSixPagesInEachLook) {
    // Must come before the first screen, since the profile is fixed when the scope is made.
    signIn(UserRole::merchant);
    saveGallery<MerchantInventoryScreen>(u"fulfillment_merchant_products"_s,
                                         [](MerchantInventoryScreen& s) { return s.list()->rowsMade() > 0; });
    saveGallery<MerchantInboundScreen>(u"fulfillment_merchant_inbound"_s,
                                       [](MerchantInboundScreen& s) { return s.list()->rowsMade() > 0; });
    // The && matters: openFirst is tried only once rows exist, and the picture waits until it
    // reports the card open.
    saveGallery<MerchantFulfillmentOrdersScreen>(u"fulfillment_merchant_orders"_s,
                                                 [](MerchantFulfillmentOrdersScreen& s) {
                                                     return s.list()->rowsMade() > 0 && openFirst(s, "merchant-order-row-header");
                                                 });
    // Replaces the merchant's scope, so the warehouse pages start with fresh providers and the
    // admin's profile.
    signIn(UserRole::admin);
    saveGallery<AdminInventoryScreen>(u"fulfillment_warehouse_inventory"_s,
                                      [](AdminInventoryScreen& s) {
                                          return s.list()->rowsMade() > 0 && openFirst(s, "admin-product-row-header");
                                      });
    saveGallery<AdminInboundReceivingScreen>(u"fulfillment_warehouse_inbound"_s,
                                             [](AdminInboundReceivingScreen& s) {
                                                 return s.list()->rowsMade() > 0 && openFirst(s, "receiving-request-row-header");
                                             });
    saveGallery<AdminPickingPackingScreen>(u"fulfillment_warehouse_picking"_s,
                                           [](AdminPickingPackingScreen& s) { return s.list()->rowsMade() > 0; });
}


