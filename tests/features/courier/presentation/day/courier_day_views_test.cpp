/*
 * Checks the courier's day widgets (hero, shipment card, route panel) and the rules behind their
 * colours and chips, with shipments read from JSON fixture rows and totals from hand-filled stats.
 * A test builds a widget from such input, looks its parts up by object name and compares their
 * text, visibility or enabled state, so renaming a part in a widget breaks these tests. Clicks end
 * in callbacks that count or record into locals. English is in force before a test body starts,
 * and where width matters the widget is resized and shown first so that its layout can settle.
 */
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_card_rules.h"
#include "features/courier/presentation/day/courier_card_texts.h"
#include "features/courier/presentation/day/courier_day_hero.h"
#include "features/courier/presentation/day/courier_route_panel.h"
#include "features/courier/presentation/day/courier_shipment_card.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/view/lazy_list.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>

using namespace tarvo;

namespace {

// The id is fixed to s1, so a test that has to tell two shipments apart builds the other one
// itself. The extra argument is JSON text with the fields that matter to the case.
Shipment shipmentWith(const char* extra) { return Shipment::fromJson(shipmentRow(u"s1"_s, extra)); }

// The views in English.
class CourierDayViewsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so English is set again even after a test
    // that switched to Arabic.
    ScopedLanguage english{u"en"_s};

    // The result is used without a null check, so the key must name a ThemedText that exists. A
    // hidden one still gives its text.
    QString textOf(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }
    // isVisibleTo asks whether the widget would be seen if root were shown, so this also works on
    // a root that was never shown. A widget that does not exist counts as not shown.
    bool shown(QWidget* root, const QString& key) {
        QWidget* widget = root->findChild<QWidget*>(key);
        return widget && widget->isVisibleTo(root);
    }
};

// The figures are filled in even when hasReport is false, so a dash on screen has to come from the
// flag and not from a zero. They all differ, and 4 done + 3 active + 2 returned make the total of
// 9, so a tile wired to the wrong figure fails.
CourierDayStats statsWith(bool hasReport, bool isLoading, bool hasError) {
    CourierDayStats stats;
    stats.hasReport = hasReport;
    stats.isLoading = isLoading;
    stats.hasError = hasError;
    stats.total = 9;
    stats.done = 4;
    stats.active = 3;
    stats.returned = 2;
    stats.expectedCod = 150.5;
    stats.cashInHand = 300;
    stats.commission = 45;
    return stats;
}

}  // namespace

// Whether the figures or the dashes show depends on hasReport alone: loading or failing over an
// earlier report keeps its numbers. The state line depends on the other two flags, and while
// loading also on whether there is a report to refresh. The tiles use a long dash, the commission
// line a plain hyphen.
TEST_F(CourierDayViewsTest, TheReportsFiguresShowADashWhileItIsMissingAndItsStateLineSaysWhy) {
    struct Case {
        const char* name;
        bool hasReport, isLoading, hasError;
        QString total, done, returned, cash, commission, status;
    } cases[] = {
        {"fresh report", true, false, false, u"9"_s, u"4"_s, u"2"_s, u"300 EGP"_s, u"Today's commission: 45 EGP"_s, {}},
        {"first load", false, true, false, u"—"_s, u"—"_s, u"—"_s, u"—"_s, u"Today's commission: -"_s,
         u"Loading delivery and custody totals"_s},
        {"reload over a report", true, true, false, u"9"_s, u"4"_s, u"2"_s, u"300 EGP"_s,
         u"Today's commission: 45 EGP"_s, u"Refreshing delivery and custody totals"_s},
        {"failed with an earlier report", true, false, true, u"9"_s, u"4"_s, u"2"_s, u"300 EGP"_s,
         u"Today's commission: 45 EGP"_s, u"Unable to refresh delivery and custody totals"_s},
        {"failed without a report", false, false, true, u"—"_s, u"—"_s, u"—"_s, u"—"_s, u"Today's commission: -"_s,
         u"Unable to refresh delivery and custody totals"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourierDayHero hero({.stats = statsWith(c.hasReport, c.isLoading, c.hasError), .alertText = u"AWB-1: call"_s});
        EXPECT_EQ(textOf(&hero, u"courier-day-total-value"_s), c.total);
        EXPECT_EQ(textOf(&hero, u"courier-day-done-value"_s), c.done);
        EXPECT_EQ(textOf(&hero, u"courier-day-returned-value"_s), c.returned);
        EXPECT_EQ(textOf(&hero, u"courier-day-cash-value"_s), c.cash);
        EXPECT_EQ(textOf(&hero, u"courier-day-cod-value"_s), u"150.5 EGP"_s);  // from the list, always
        // The active count is also expected in the cases without a report, where total, done and
        // returned turn into dashes.
        EXPECT_EQ(textOf(&hero, u"courier-day-active-value"_s), u"3"_s);
        EXPECT_EQ(textOf(&hero, u"courier-day-commission"_s), c.commission);
        // An empty expected status means the line is hidden. The next check still reads its text,
        // so the widget has to exist and be empty, not be left out.
        EXPECT_EQ(shown(&hero, u"courier-day-report-status"_s), !c.status.isEmpty());
        EXPECT_EQ(textOf(&hero, u"courier-day-report-status"_s), c.status);
        EXPECT_EQ(textOf(&hero, u"courier-day-alert-text"_s), u"AWB-1: call"_s);
    }
}

// At 699 two tiles of 344 take 688 and leave 11 over, while a third would not fit. At 700 the
// width drops to 94, so that six tiles take 564 and the rest is left for spacing.
TEST_F(CourierDayViewsTest, TilesShareOneRowFrom700AndButtonsStandSideBySideFrom360) {
    EXPECT_EQ(CourierDayHero::tileWidthFor(699), 344);
    EXPECT_EQ(CourierDayHero::tileWidthFor(700), 94);
    // The rooms sit on both sides of each limit: 359 and 360 for the buttons, 699 and 700 for the
    // tiles.
    struct Case {
        int room;
        int tilesInFirstRow;
        bool sideBySide;
    } cases[] = {{359, 2, false}, {360, 2, true}, {699, 2, true}, {700, 6, true}, {1000, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        CourierDayHero hero({.stats = statsWith(true, false, false), .onStartRoute = [] {}});
        hero.resize(c.room + 32, 700);  // the hero's own padding on either side
        hero.show();
        // The layout may settle only after show() returns, so the width is polled, and the events
        // still pending are run before positions are read. If the width never arrives the test
        // stops here, because the row count below would mean nothing.
        ASSERT_TRUE(waitUntil([&] { return hero.tileWidth() == CourierDayHero::tileWidthFor(c.room); }));
        QApplication::processEvents();
        // Tiles are in the first row when their top equals that of the total tile, which counts
        // itself. y() is relative to the parent, so the comparison needs the six tiles to share
        // one parent.
        const int firstRowTop = findByKey(&hero, u"courier-day-total"_s)->y();
        int inFirstRow = 0;
        for (const char* key : {"courier-day-total", "courier-day-cod", "courier-day-done", "courier-day-active",
                                "courier-day-returned", "courier-day-cash"})
            if (findByKey(&hero, QString::fromLatin1(key))->y() == firstRowTop) ++inFirstRow;
        EXPECT_EQ(inFirstRow, c.tilesInFirstRow);
        EXPECT_EQ(hero.buttonsSideBySide(), c.sideBySide);
    }
}

// Both heroes get the same stats with a total of 9. What turns the start button off and brings up
// its hint is the missing onStartRoute callback, not a count of zero.
TEST_F(CourierDayViewsTest, WithoutShipmentsStartRouteIsOffAndItsHintShowsAndBusyHoldsTheOnlineChip) {
    int toggled = 0;
    CourierDayHero idle({.stats = statsWith(true, false, false), .online = true, .busy = true,
                         .onToggleOnline = [&](bool) { ++toggled; }});
    idle.resize(800, 700);
    idle.show();
    EXPECT_FALSE(findByKey<PaintedButton>(&idle, u"courier-start-route"_s)->isEnabled());
    EXPECT_TRUE(shown(&idle, u"courier-start-route-hint-row"_s));
    EXPECT_TRUE(shown(&idle, u"courier-online-busy"_s));
    // A toggle handler is set here, so the count staying at 0 shows that busy holds the click
    // back.
    click(&idle, u"courier-online-chip"_s);
    EXPECT_EQ(toggled, 0);

    // Starts empty, so a handler that never ran cannot pass for one that was called with false.
    std::optional<bool> wanted;
    CourierDayHero working({.stats = statsWith(true, false, false), .online = true,
                            .onToggleOnline = [&](bool online) { wanted = online; }, .onStartRoute = [] {}});
    working.resize(800, 700);
    working.show();
    EXPECT_TRUE(findByKey<PaintedButton>(&working, u"courier-start-route"_s)->isEnabled());
    EXPECT_FALSE(shown(&working, u"courier-start-route-hint-row"_s));
    EXPECT_FALSE(shown(&working, u"courier-online-busy"_s));
    EXPECT_EQ(textOf(&working, u"courier-online-chip-label"_s), u"Online"_s);
    // The chip hands over the state it wants, not the one it has: online is true, so the handler
    // receives false.
    click(&working, u"courier-online-chip"_s);
    EXPECT_EQ(wanted, false);
}

// The language changes while the hero is alive, so both the visible label and the accessible name
// must be renewed in place. Going back to English also catches a name that follows just the first
// switch.
TEST_F(CourierDayViewsTest, TheOnlineChipIsNamedInTheLanguageShownAfterEverySwitch) {
    struct Case {
        bool online;
        QString english;
        QString arabic;
    };
    const Case cases[] = {{true, u"Online"_s, u"متصل"_s}, {false, u"Offline"_s, u"غير متصل"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        ScopedLanguage::set(u"en"_s);
        CourierDayHero hero({.stats = statsWith(true, false, false), .online = c.online, .onToggleOnline = [](bool) {}});
        hero.show();
        // What a screen reader says of the chip, as the bus asks it.
        const auto spoken = [&] {
            QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(findByKey(&hero, u"courier-online-chip"_s));
            // Without an interface the name is empty, which matches none of the expected names, so
            // the check fails instead of crashing.
            return chip ? chip->text(QAccessible::Name) : QString();
        };
        EXPECT_EQ(spoken(), c.english);
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(textOf(&hero, u"courier-online-chip-label"_s), c.arabic);
        EXPECT_EQ(spoken(), c.arabic);
        ScopedLanguage::set(u"en"_s);
        EXPECT_EQ(spoken(), c.english);
    }
}

// Attempts are weighed before the status: two attempts give red even on a rescheduled shipment.
// One attempt, or rescheduling alone, gives amber, and neither of them gives emerald.
TEST_F(CourierDayViewsTest, TheConsigneeSignalFollowsAttemptsAndRescheduling) {
    struct Case {
        const char* extra;
        QString label;
        quint32 colour;
    } cases[] = {
        {R"({"delivery_attempt_count":2})", u"Multiple Attempts"_s, AppPalette::red500},
        {R"({"delivery_attempt_count":2,"status":"rescheduled"})", u"Multiple Attempts"_s, AppPalette::red500},
        {R"({"delivery_attempt_count":1})", u"Confirm Before Visit"_s, AppPalette::amber500},
        {R"({"status":"rescheduled"})", u"Confirm Before Visit"_s, AppPalette::amber500},
        {R"({})", u"Standard Delivery"_s, AppPalette::emerald500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        const CourierCustomerSignal signal = courierCustomerSignal(shipmentWith(c.extra));
        EXPECT_EQ(signal.label, c.label);
        EXPECT_EQ(signal.colour, c.colour);
    }
}

TEST_F(CourierDayViewsTest, StatusChipKindsAndStripesFollowTheStatusAndTheList) {
    // Several statuses share a kind, so a new status needs its own row here for its chip to be
    // covered.
    const std::pair<ShipmentStatus, AppStatusKind> kinds[] = {
        {ShipmentStatus::created, AppStatusKind::accent},        {ShipmentStatus::pendingPickup, AppStatusKind::accent},
        {ShipmentStatus::inWarehouse, AppStatusKind::accent},    {ShipmentStatus::processing, AppStatusKind::info},
        {ShipmentStatus::outForDelivery, AppStatusKind::info},   {ShipmentStatus::delivered, AppStatusKind::success},
        {ShipmentStatus::partialDelivered, AppStatusKind::partial}, {ShipmentStatus::returned, AppStatusKind::danger},
        {ShipmentStatus::returnInWarehouse, AppStatusKind::danger}, {ShipmentStatus::notReceivedFromCourier, AppStatusKind::danger},
        {ShipmentStatus::lost, AppStatusKind::danger},           {ShipmentStatus::damaged, AppStatusKind::danger},
        {ShipmentStatus::lineInWarehouse, AppStatusKind::warning}, {ShipmentStatus::rescheduled, AppStatusKind::warning},
        {ShipmentStatus::returnedToMerchant, AppStatusKind::neutral},
    };
    for (const auto& [status, kind] : kinds) {
        SCOPED_TRACE(int(status));
        EXPECT_EQ(courierStatusChipKind(status), kind);
    }
    // With true the stripe follows the status. With false the same rescheduled shipment turns from
    // amber to slate.
    EXPECT_EQ(courierCardStripe(shipmentWith(R"({"status":"out_for_delivery"})"), true), AppPalette::blue600);
    EXPECT_EQ(courierCardStripe(shipmentWith(R"({"status":"rescheduled"})"), true), AppPalette::amber500);
    EXPECT_EQ(courierCardStripe(shipmentWith(R"({"status":"rescheduled"})"), false), AppPalette::slate400);
}

// The partial button needs both the active list and the shipment's permission, while delivered and
// not delivered need just the list. The policy pill follows the permission alone, so a history
// card still says that partial delivery is allowed.
TEST_F(CourierDayViewsTest, ACardOffersDeliveryButtonsOnlyInTheActiveListAndPartialOnlyWhenAllowed) {
    struct Case {
        const char* name;
        const char* extra;
        bool active;
        bool delivered, partial;
        QString partialPill;
    } cases[] = {
        {"active, partial allowed", R"({"allow_partial_delivery":true})", true, true, true, u"Partial Delivery Allowed"_s},
        {"active, full only", R"({})", true, true, false, u"Full Delivery Only"_s},
        {"history, partial allowed", R"({"allow_partial_delivery":true})", false, false, false,
         u"Partial Delivery Allowed"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pressed = 0;
        const auto count = [&pressed](const Shipment&) { ++pressed; };
        // The six handlers share one counter, so the test sees how many presses arrive but not
        // which handler took them.
        CourierShipmentCard card(shipmentWith(c.extra), c.active, u"Out for delivery"_s,
                                 {count, count, count, count, count, count});
        card.resize(500, 900);
        card.show();
        EXPECT_EQ(shown(&card, u"courier-card-delivered"_s), c.delivered);
        EXPECT_EQ(shown(&card, u"courier-card-not-delivered"_s), c.delivered);
        EXPECT_EQ(shown(&card, u"courier-card-partial"_s), c.partial);
        EXPECT_EQ(textOf(&card, u"courier-card-partial-policy-text"_s), c.partialPill);
        // Call, WhatsApp and map are expected to work on history cards too, hence 3 presses in
        // each case.
        for (const char* key : {"courier-card-call", "courier-card-whatsapp", "courier-card-map"})
            click(&card, QString::fromLatin1(key));
        EXPECT_EQ(pressed, 3);
    }
}

// The second line of the place is the trimmed area, or the city when the area is blank: "   "
// gives Giza, " Dokki " gives Dokki and drops the city.
TEST_F(CourierDayViewsTest, ACardShowsThePlaceNotesAndPillsAsTheShipmentHasThem) {
    CourierShipmentCard blanks(shipmentWith(R"({"customer_city":"Giza","customer_area":"   ","admin_notes":"   ",
                                               "delivery_attempt_count":2,"open_package_allowed":true})"),
                               true, u"Out for delivery"_s, {});
    EXPECT_EQ(textOf(&blanks, u"courier-card-place"_s), u"12 Nile St\nGiza"_s);
    // The notes part is built even for blank notes and merely hidden, so it is looked up as
    // existing and then asked for its visibility.
    EXPECT_FALSE(findByKey(&blanks, u"courier-card-notes"_s)->isVisibleTo(&blanks));
    EXPECT_EQ(textOf(&blanks, u"courier-card-attempts-text"_s), u"Prior Attempts: 2"_s);
    EXPECT_EQ(textOf(&blanks, u"courier-card-inspection-text"_s), u"Inspection Allowed"_s);

    CourierShipmentCard noted(shipmentWith(R"({"customer_city":"Giza","customer_area":" Dokki ","admin_notes":" Call first "})"),
                              false, u"Delivered"_s, {});
    EXPECT_EQ(textOf(&noted, u"courier-card-place"_s), u"12 Nile St\nDokki"_s);
    EXPECT_EQ(textOf(&noted, u"courier-card-notes-text"_s), u"Call first"_s);
    EXPECT_EQ(textOf(&noted, u"courier-card-inspection-text"_s), u"No Inspection"_s);
}

// A panel that got no stops shows its empty part. Once stops are set, they are numbered from 1 in
// list order. Unlike the shipment card, the panel takes an area of blanks as an area.
TEST_F(CourierDayViewsTest, TheRoutePanelNumbersItsStopsAndFallsBackToTheCityOnlyWithoutAnArea) {
    CourierRoutePanel empty({}, {});
    EXPECT_NE(empty.findChild<QWidget*>(u"courier-route-empty"_s), nullptr);

    QStringList mapped;
    CourierRoutePanel panel({}, [&](const Shipment& shipment) { mapped << shipment.id; });
    // The second stop is built directly because shipmentWith would give it the id s1 again, and
    // the map click below has to tell the two apart.
    panel.setStops({shipmentWith(R"({"customer_city":"Giza","customer_area":"   "})"),
                    Shipment::fromJson(shipmentRow(u"s2"_s, R"({"customer_city":"Cairo"})"))});
    panel.resize(500, 800);
    panel.show();
    ASSERT_EQ(panel.list()->model()->count(), 2);
    QStringList numbers;
    QStringList areas;
    forEachRow(panel.list(), [&](QWidget* stop, int) {
        EXPECT_EQ(stop->objectName(), u"courier-route-stop"_s);
        numbers << textOf(stop, u"courier-route-stop-number"_s);
        areas << textOf(stop, u"courier-route-stop-area"_s);
    });
    EXPECT_EQ(numbers.first(), u"1"_s);
    EXPECT_EQ(areas, (QStringList{u"   "_s, u"Cairo"_s}));  // only an absent or empty area falls back
    // Row 1 is the second stop, so receiving s2 shows that a row's button passes on its own
    // shipment and not the first one.
    click(panel.list()->rowWidget(1), u"courier-route-stop-map"_s);
    EXPECT_EQ(mapped, QStringList{u"s2"_s});
}
