/*
 * Follows a customer's map point from the picker dialog through the form's location row into the
 * create request. The picker works on its own pin, and the row takes that pin over only on
 * confirmation; cancelling or closing leaves the row as it was. The row's point is then sent as
 * customer_latitude and customer_longitude, or both keys are left out when there is none. Tests
 * open the picker, confirm, and only then submit, since the body is built from the row.
 */
#include "core/widgets/map/tap_pin_map.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen_fixture.h"
#include "features/shipment_intake/presentation/create/customer_location_picker_fixture.h"
#include "features/shipment_intake/presentation/create/customer_location_row.h"
#include "support/dialog_helpers.h"
#include "support/fake_location.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace tarvo;

namespace {

const char* locationPricedAnswer = R"({"data":{"final_cost":55}})";
// The expected starting pin when the row has no point yet.
const GeoPoint egyptCapital{30.0444, 31.2357};

class CreateShipmentLocationTest : public CreateShipmentScreenTest {
protected:
    CustomerLocationRow* row() const { return find<CustomerLocationRow>("create-location-row"); }
    QString detail() const { return find<ThemedText>("create-location-detail")->text(); }
    AppDialog* openPicker() {
        click(screen, u"create-location-pick"_s);
        return waitForOpenDialog(*window);
    }
    // The wait looks for any point in the row, so it proves something only if the row was empty
    // before. The queued events are run afterwards, so that work left over from closing is done
    // before the test goes on.
    void confirm(AppDialog* dialog) {
        click(dialog, u"location-picker-confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return row()->point().has_value(); }));
        QApplication::processEvents();
    }
    // Fills the rest of the form, submits it and returns the body sent. It expects exactly one
    // create request, so it fits once into a test. The submit button used here keeps the screen
    // open for a next shipment, which lets the caller inspect the emptied form.
    Json createdBody() {
        fillValidShipment();
        priceInZone(4);
        click(screen, u"create-submit-another"_s);
        // EXPECT is used because ASSERT cannot leave a function that returns a value; after a
        // failure without a request the caller gets a null Json.
        EXPECT_TRUE(waitUntil([&] { return creates().size() == 1 && !snack().isEmpty(); }));
        return creates().isEmpty() ? Json() : jsonOf(creates().last().body);
    }

    ScopedTilesOffline tiles;
};

TEST_F(CreateShipmentLocationTest, ATappedPointShowsInTheRowGoesIntoTheRequestAndTheNextFormStartsWithout) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, locationPricedAnswer);
    backend.on("POST", u"/api/v1/shipments"_s).reply(201, createdAnswer().c_str());
    open();
    EXPECT_EQ(detail(), u"Optional, improves last-mile routing precision on the map."_s);
    EXPECT_FALSE(find("create-location-clear")->isVisible());

    AppDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    auto* map = findByKey<TapPinMap>(dialog, u"tap_pin_map"_s);
    // Clicks away from the middle, so the pin leaves its starting point. The ASSERT_NE below
    // guards this: with an unmoved pin, the later comparisons could pass on the default.
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(map->width() / 3, map->height() / 3));
    const GeoPoint pinned = map->pin();
    ASSERT_NE(pinned, egyptCapital);
    confirm(dialog);
    EXPECT_EQ(row()->point(), pinned);
    EXPECT_EQ(detail(), coordinatesText(pinned));
    EXPECT_TRUE(find("create-location-clear")->isVisible());

    const Json body = createdBody();
    // Compared exactly: the request carries the full double, not the shortened text shown in the
    // row.
    EXPECT_EQ(body["customer_latitude"].get<double>(), pinned.latitude);
    EXPECT_EQ(body["customer_longitude"].get<double>(), pinned.longitude);
    EXPECT_EQ(snack(), u"Shipment saved. You can enter the next one"_s);
    EXPECT_FALSE(row()->point().has_value());
    EXPECT_EQ(detail(), u"Optional, improves last-mile routing precision on the map."_s);
}

TEST_F(CreateShipmentLocationTest, ThePickerStartsAtTheCapitalAndOnlyAConfirmedPointIsKept) {
    open();
    AppDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<TapPinMap>(dialog, u"tap_pin_map"_s)->pin(), egyptCapital);
    click(dialog, u"location-picker-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    // Lets anything still queued by the closing dialog run, so a late change to the row would be
    // caught by the next check.
    QApplication::processEvents();
    EXPECT_FALSE(row()->point().has_value());

    // A point already set is where the picker opens, and dismissing it keeps that point.
    dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    auto* map = findByKey<TapPinMap>(dialog, u"tap_pin_map"_s);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(map->width() / 4, map->height() / 2));
    const GeoPoint pinned = map->pin();
    confirm(dialog);
    dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<TapPinMap>(dialog, u"tap_pin_map"_s)->pin(), pinned);
    // The close button is a different way out than the cancel button above and must likewise leave
    // the row's point alone.
    click(dialog, u"app_dialog_close"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(row()->point(), pinned);
}

TEST_F(CreateShipmentLocationTest, TheDevicePositionGoesIntoTheRequestAndAClearedPointSendsNone) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, locationPricedAnswer).reply(200, locationPricedAnswer);
    backend.on("POST", u"/api/v1/shipments"_s).reply(201, createdAnswer().c_str());
    // Seven decimals, one more than the row shows, so the test can tell the stored value from its
    // display.
    platform.location().setCurrentPosition(GeoPosition{.latitude = 31.2156789, .longitude = 29.9553123});
    open();
    AppDialog* dialog = openPicker();
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"location-picker-locate"_s);
    // Waits for the exact latitude, which means the device position reaches the pin unrounded.
    ASSERT_TRUE(waitUntil([&] { return findByKey<TapPinMap>(dialog, u"tap_pin_map"_s)->pin().latitude == 31.2156789; }));
    confirm(dialog);
    // The text is rounded to six decimals: 31.2156789 becomes 31.215679 and 29.9553123 becomes
    // 29.955312.
    EXPECT_EQ(detail(), u"31.215679, 29.955312"_s);

    click(screen, u"create-location-clear"_s);
    EXPECT_FALSE(row()->point().has_value());
    EXPECT_FALSE(find("create-location-clear")->isVisible());
    const Json body = createdBody();
    // The keys must be absent altogether, not sent as null or zero; 0, 0 would be a real place.
    EXPECT_FALSE(body.contains("customer_latitude"));
    EXPECT_FALSE(body.contains("customer_longitude"));
}

TEST_F(CreateShipmentLocationTest, GalleryOfTheMapRowInBothLanguages) {
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage scoped(QString::fromLatin1(language));
        open();
        for (const bool pinned : {false, true}) {
            // Sets the point straight on the row, since the pictures need its two states and not
            // the picker.
            row()->setPoint(pinned ? std::optional(egyptCapital) : std::nullopt);
            QApplication::processEvents();
            EXPECT_TRUE(unnamedControls(row()).isEmpty()) << unnamedControls(row()).join(u", "_s).toStdString();
            const QString name = u"create_shipment_map_row_"_s + (pinned ? u"pinned_"_s : u"empty_"_s) +
                                 QString::fromLatin1(language);
            EXPECT_TRUE(grabToPng(row(), galleryImagePath(name)));
        }
    }
}

}  // namespace
