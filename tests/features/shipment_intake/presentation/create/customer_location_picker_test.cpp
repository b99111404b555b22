/*
 * Checks how a point is picked on the map, through the dialog and through the picker alone. In the
 * dialog tests a launched coroutine shows the dialog and writes its result into outcome, while the
 * test presses buttons and waits for closed to turn true. The tests of the device's position place
 * a picker straight into a widget, so they can await or interrupt its request. Tiles are fetched
 * from the fake backend, and positions come from fake location services.
 */
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/map/tap_pin_map.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "features/shipment_intake/presentation/create/customer_location_picker_fixture.h"
#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_registrar.h"
#include "support/dialog_helpers.h"
#include "support/fake_backend.h"
#include "support/fake_location.h"
#include "support/gallery.h"
#include "support/loopback_image_fetcher.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// Handed in as the fallback centre: without an earlier point both the pin and the camera start
// here.
const GeoPoint pickerCapital{30.0444, 31.2357};

class CustomerLocationPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(900, 800);
        window.show();
    }
    QString snack() const {
        const QList<SnackbarToast*> toasts = window.findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    AppDialog* open(CustomerLocationPickerSetup setup) {
        // The setup holds a bare pointer, so the fetcher has to outlive every dialog opened with
        // it.
        setup.tiles = &fetcher;
        // Returns while the dialog is still open; the coroutine goes on by itself and fills
        // outcome, to which it holds a reference, once the dialog closes.
        launch(pickLocationInto(&window, std::move(setup), outcome), "Picking in a test");
        return waitForOpenDialog(window);
    }

    ScopedFakePlatform platform;
    ScopedTilesOffline tiles;
    FakeBackend backend;
    // Reads the backend's address while being constructed, so it must stay declared after backend.
    LoopbackImageFetcher fetcher{backend.baseUrl()};
    // Declared after fetcher and therefore destroyed first, which takes any widgets still in it
    // away before the fetcher they point to.
    QWidget window;
    PickerOutcome outcome;
};

TEST_F(CustomerLocationPickerTest, ATapPinsThePlaceUnderItUnmirroredWhileTilesFail) {
    // Every tile request gets a 404, so the map has to work with no picture at all.
    backend.onPattern("GET", u"/.*"_s).reply(404, "not found", "text/plain");
    tiles.endSessionAttempt();
    // Restores the direction in its destructor, since a failed assertion returns early and would
    // leave later tests running right to left.
    struct RightToLeft {
        RightToLeft() { QApplication::setLayoutDirection(Qt::RightToLeft); }
        ~RightToLeft() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } rightToLeft;
    AppDialog* dialog = open({.fallbackCentre = pickerCapital});
    ASSERT_NE(dialog, nullptr);
    auto* map = findByKey<TapPinMap>(dialog, u"tap_pin_map"_s);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->pin(), pickerCapital);
    EXPECT_EQ(map->zoom(), CustomerLocationPicker::startZoom);
    ASSERT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    // Painting the map makes it ask for its tiles; the wait below needs at least one request to
    // have been made.
    map->grab();
    ASSERT_TRUE(waitUntil([&] { return !fetcher.asked.isEmpty() && backend.requests().size() >= fetcher.asked.size(); }));
    QApplication::processEvents();
    EXPECT_EQ(findByKey<TarvoTileLayer>(map, u"tarvo_tile_layer"_s)->loadedTileCount(), 0);

    // In a right-to-left window the left of the map is still west, and the camera stays.
    const QPoint tap(map->width() / 4, map->height() / 4);
    QTest::mouseClick(map, Qt::LeftButton, {}, tap);
    // Computed from the capital as the centre, so it matches the pin only if the tap was turned
    // into a point before any camera move.
    const GeoPoint expected = map_view::pointAtPixel(pickerCapital, map->zoom(), map->size(), tap);
    EXPECT_EQ(map->pin(), expected);
    // The tap is a quarter of the way in from the left and the top, so the point must lie west and
    // north of the centre. A mirrored map would put it to the east.
    EXPECT_LT(map->pin().longitude, pickerCapital.longitude);
    EXPECT_GT(map->pin().latitude, pickerCapital.latitude);
    EXPECT_EQ(map->centre(), pickerCapital);
    // Going from pixel to point and back is floating-point work, hence the small tolerance instead
    // of equality.
    EXPECT_NEAR(map->pinPixel().x(), tap.x(), 1e-6);

    click(dialog, u"location-picker-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return outcome.closed; }));
    EXPECT_EQ(outcome.point, expected);
}

TEST_F(CustomerLocationPickerTest, ClosingGivesTheStartingPointOnlyWhenConfirmed) {
    const GeoPoint earlier{31.2001, 29.9187};
    struct Case {
        const char* name;
        std::optional<GeoPoint> initial;
        const char* pressed;
        std::optional<GeoPoint> expected;
    };
    const Case cases[] = {
        {"no point yet: the capital", std::nullopt, "location-picker-confirm", pickerCapital},
        {"the form's point", earlier, "location-picker-confirm", earlier},
        {"cancel", earlier, "location-picker-cancel", std::nullopt},
        {"close button", std::nullopt, "app_dialog_close", std::nullopt},
    };
    for (const Case& c : cases) {
        // Without this, closed would still be true from the case before and the wait below would
        // end at once.
        outcome = {};
        AppDialog* dialog = open({.initialPoint = c.initial, .fallbackCentre = pickerCapital});
        ASSERT_NE(dialog, nullptr) << c.name;
        click(dialog, QString::fromLatin1(c.pressed));
        ASSERT_TRUE(waitUntil([&] { return outcome.closed; })) << c.name;
        EXPECT_EQ(outcome.point, c.expected) << c.name;
        // Lets the closed dialog finish its remaining events before the next case opens another in
        // the same window.
        QApplication::processEvents();
    }
}

TEST_F(CustomerLocationPickerTest, MyLocationAnswersMoveThePinOrNameWhyNot) {
    // The expected messages are compared in English.
    ScopedLanguage english(u"en"_s);
    const GeoPosition fix{.latitude = 31.2156, .longitude = 29.9553};
    // permission is the state before the tap and afterRequest what a request turns it into;
    // requests is how many times the user may be asked, and an unset position stands for no fix.
    struct Case {
        const char* name;
        bool serviceOn;
        LocationPermission permission;
        LocationPermission afterRequest;
        std::optional<GeoPosition> position;
        int requests;
        const char* message;  // empty: the pin moved
    };
    // Where no request may happen, afterRequest can point the other way: "unknown" would turn to
    // denied and "denied for good" to allowed. A needless request would therefore upset the result
    // as well as the count.
    const Case cases[] = {
        {"granted", true, LocationPermission::whileInUse, LocationPermission::whileInUse, fix, 0, ""},
        {"granted once asked", true, LocationPermission::denied, LocationPermission::always, fix, 1, ""},
        {"unknown goes on to ask the position", true, LocationPermission::unknown, LocationPermission::denied, fix, 0, ""},
        {"denied when asked", true, LocationPermission::denied, LocationPermission::denied, fix, 1,
         "Location permission was denied"},
        {"denied for good is not asked again", true, LocationPermission::deniedForever,
         LocationPermission::whileInUse, fix, 0, "Location permission was denied"},
        {"no fix within the limit", true, LocationPermission::whileInUse, LocationPermission::whileInUse,
         std::nullopt, 0, "Could not get your current location"},
        {"service off", false, LocationPermission::whileInUse, LocationPermission::whileInUse, fix, 0,
         "Location services are disabled on this device"},
    };
    for (const Case& c : cases) {
        // A new fake for each case, so the request count and the list of limits start empty.
        ScopedFakePlatform device;
        FakeLocation& location = device.location();
        location.setServiceEnabled(c.serviceOn);
        location.setPermission(c.permission);
        location.setPermissionAfterRequest(c.afterRequest);
        location.setCurrentPosition(c.position);
        QWidget host;
        host.resize(700, 600);
        auto* picker = new CustomerLocationPicker({.fallbackCentre = pickerCapital, .tiles = &fetcher}, &host);
        // The buttons a dialog's action row would take; shown alone, the picker hands them to nobody.
        for (QWidget* action : picker->actions()) action->setParent(&host);
        picker->resize(host.size());
        host.show();

        // Runs the event loop until the whole request is over, so the checks below see its final
        // state.
        waitForTask(picker->goToCurrentLocation());
        EXPECT_FALSE(picker->isLocating()) << c.name;
        EXPECT_EQ(location.permissionRequests(), c.requests) << c.name;
        const QList<SnackbarToast*> toasts = host.findChildren<SnackbarToast*>();
        if (*c.message == '\0') {
            EXPECT_TRUE(toasts.isEmpty()) << c.name;
            EXPECT_EQ(picker->map()->pin(), (GeoPoint{fix.latitude, fix.longitude})) << c.name;
            // Unlike a tap, which leaves the camera where it is, a located position moves the
            // camera along with the pin.
            EXPECT_EQ(picker->map()->centre(), picker->map()->pin()) << c.name;
            EXPECT_EQ(picker->map()->zoom(), CustomerLocationPicker::locatedZoom) << c.name;
            // The list holds exactly one entry: the device was asked once, with a limit of ten
            // seconds.
            EXPECT_EQ(location.currentPositionLimits(), QList<std::chrono::milliseconds>{10s}) << c.name;
        } else {
            ASSERT_EQ(toasts.size(), 1) << c.name;
            EXPECT_EQ(toasts.first()->message(), QString::fromLatin1(c.message)) << c.name;
            // A failure must leave the map as it was, with both the pin and the zoom at their
            // starting values.
            EXPECT_EQ(picker->map()->pin(), pickerCapital) << c.name;
            EXPECT_EQ(picker->map()->zoom(), CustomerLocationPicker::startZoom) << c.name;
        }
    }
}

// The device answers only when the test says so.
class PickerSlowLocation : public FakeLocation {
public:
    QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds limit) override {
        // Counted before the gate, so a test can tell that a request is under way while its answer
        // is still held back.
        ++asked;
        co_await answer;
        // Once the gate opens, the base class supplies the position that was set with
        // setCurrentPosition.
        QCoro::Task<std::optional<GeoPosition>> scripted = FakeLocation::currentPosition(limit);
        std::optional<GeoPosition> position = co_await std::move(scripted);
        co_return position;
    }
    test::Gate answer;
    int asked = 0;
};

TEST_F(CustomerLocationPickerTest, OneAskAtATimeAndALateAnswerForAClosedPickerIsDropped) {
    // The test keeps its own share, because it needs the counter and the gate after handing the
    // service to the registrar.
    auto location = std::make_shared<PickerSlowLocation>();
    location->setCurrentPosition(GeoPosition{.latitude = 31.2, .longitude = 29.9});
    platformRegistrar().registerLocation(location);
    auto* picker = new CustomerLocationPicker({.fallbackCentre = pickerCapital, .tiles = &fetcher}, &window);
    for (QWidget* action : picker->actions()) action->setParent(&window);
    picker->resize(window.size());
    picker->show();

    click(picker, u"location-picker-locate"_s);
    ASSERT_TRUE(waitUntil([&] { return location->asked == 1; }));
    EXPECT_TRUE(picker->isLocating());
    // The same request is offered by two buttons, and both must show that it is running and refuse
    // another press.
    for (const char* key : {"location-picker-locate", "location-picker-locate-floating"}) {
        auto* button = findByKey<AppIconButton>(picker, QString::fromLatin1(key));
        EXPECT_TRUE(button->showsSpinner()) << key;
        EXPECT_FALSE(button->isEnabled()) << key;
    }
    // Calls the method directly, since the disabled buttons would stop a click. The guard must be
    // in the method itself: the count of device requests stays at 1.
    launch(picker->goToCurrentLocation(), "A second ask in a test");
    QApplication::processEvents();
    EXPECT_EQ(location->asked, 1);

    // The first request is still suspended at the gate. Opening it afterwards resumes work on
    // behalf of a picker that no longer exists, which must end without touching it.
    delete picker;
    location->answer.open();
    QApplication::processEvents();
    // The window outlives the picker, so a message shown by the late answer would be found here.
    EXPECT_TRUE(snack().isEmpty());
}

TEST_F(CustomerLocationPickerTest, GalleryInBothLanguages) {
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage scoped(QString::fromLatin1(language));
        outcome = {};
        AppDialog* dialog = open({.fallbackCentre = pickerCapital});
        ASSERT_NE(dialog, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(unnamedControls(dialog).isEmpty()) << unnamedControls(dialog).join(u", "_s).toStdString();
        // Only the card is pictured, without the window behind it.
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"customer_location_picker_"_s +
                                                                QString::fromLatin1(language))));
        // Closes the dialog while its language is still set and ends the coroutine before outcome
        // is reset for the next round.
        click(dialog, u"location-picker-cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return outcome.closed; }));
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace tarvo
