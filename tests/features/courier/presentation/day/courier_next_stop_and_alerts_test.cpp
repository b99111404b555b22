/*
 * Checks how the next stop and the day's alerts are picked from a shipment list, and how the card,
 * the ordering note and the alerts panel show them. The picking and text functions are called
 * directly with small lists; the widgets are then built and read by object name. Parts with
 * nothing to say are expected to be absent from the widget tree, so those checks look for a null
 * findChild and not for a hidden widget.
 */
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_alerts.h"
#include "features/courier/presentation/day/courier_next_stop_card.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QApplication>

using namespace tarvo;

namespace {

// The id also reaches the tracking text: the shipment b is announced as AWB-b in the alert test.
Shipment shipmentOf(const QString& id, const char* extra) { return Shipment::fromJson(shipmentRow(id, extra)); }

// Keeps the list order, so comparing ids checks the order of the alerts as well as their choice.
QStringList alertIds(const QList<Shipment>& shipments) {
    QStringList ids;
    for (const Shipment& shipment : shipments) ids << shipment.id;
    return ids;
}

class CourierNextStopTest : public ::testing::Test {
protected:
    ScopedLanguage english{u"en"_s};
    QString textOf(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }
};

}  // namespace

// An out-for-delivery shipment wins wherever it stands: c is third and is still chosen over a and
// b. With none in the list, the first shipment is taken whatever its status.
TEST_F(CourierNextStopTest, TheNextStopIsTheFirstOutForDeliveryElseTheFirstOfTheList) {
    const QList<Shipment> none{shipmentOf(u"a"_s, R"({"status":"rescheduled"})"),
                               shipmentOf(u"b"_s, R"({"status":"not_received_from_courier"})")};
    EXPECT_EQ(courierNextStop(none).id, u"a"_s);
    const QList<Shipment> third{shipmentOf(u"a"_s, R"({"status":"rescheduled"})"), shipmentOf(u"b"_s, R"({"status":"rescheduled"})"),
                                shipmentOf(u"c"_s, R"({"status":"out_for_delivery"})")};
    EXPECT_EQ(courierNextStop(third).id, u"c"_s);
    // The number is the size of the whole list, so the next stop itself is counted among the 3
    // remaining.
    EXPECT_EQ(courierRemainingText(third.size()), u"Remaining on route: 3"_s);
}

// Area and city are trimmed before they are compared, so " Giza " and "Giza " give one Giza. Two
// different names are joined with the Arabic comma even in English. QString treats null and empty
// as equal, so the last case accepts either.
TEST_F(CourierNextStopTest, ThePlaceNamesTheAreaAndTheCityOnceAndBlankLinesAreLeftOut) {
    struct Case {
        const char* extra;
        QString place;
    } cases[] = {
        {R"({"customer_area":"Dokki","customer_city":"Giza"})", u"Dokki، Giza"_s},
        {R"({"customer_area":" Giza ","customer_city":"Giza "})", u"Giza"_s},
        {R"({"customer_area":"  ","customer_city":"Giza"})", u"Giza"_s},
        {R"({"customer_city":""})", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(courierNextStopPlace(shipmentOf(u"a"_s, c.extra)), c.place);
    }
    // The address is blank and neither a distance nor notes are given, so of these lines just the
    // place is built.
    CourierNextStopCard card({.shipment = shipmentOf(u"a"_s, R"({"customer_address":"   ","customer_city":"Giza"})")});
    EXPECT_EQ(textOf(&card, u"courier-next-stop-place"_s), u"Giza"_s);
    EXPECT_EQ(card.findChild<QWidget*>(u"courier-next-stop-address"_s), nullptr);
    EXPECT_EQ(card.findChild<QWidget*>(u"courier-next-stop-distance"_s), nullptr);
    EXPECT_EQ(card.findChild<QWidget*>(u"courier-next-stop-notes"_s), nullptr);
}

TEST_F(CourierNextStopTest, TheCardShowsTheDistanceExchangeAndNotesAndRunsItsFiveActions) {
    QStringList pressed;
    // The padding around ptp and the notes is deliberate: the exchange mark must still appear, and
    // the notes must show trimmed.
    CourierNextStopInputs inputs{.shipment = shipmentOf(u"a"_s, R"({"request_type":" ptp ","admin_notes":" Ring twice "})"),
                                 .remaining = 4,
                                 .distance = u"1.5 km"_s,
                                 .nearestFirst = true,
                                 .note = CourierOrderingState::roadOptimized};
    // The handlers write into locals by reference. pressed and wanted are declared before the
    // card, so they outlive it.
    inputs.call = [&] { pressed << u"call"_s; };
    inputs.whatsApp = [&] { pressed << u"whatsapp"_s; };
    inputs.map = [&] { pressed << u"map"_s; };
    inputs.deliver = [&] { pressed << u"deliver"_s; };
    inputs.notDelivered = [&] { pressed << u"not delivered"_s; };
    std::optional<bool> wanted;
    inputs.onNearestFirst = [&](bool on) { wanted = on; };
    CourierNextStopCard card(std::move(inputs));
    // The limit is 720 of room inside the card, which is 32 less than its width: at 751 the
    // actions are not beside, at 752 they are. The second resize happens on a shown card, so
    // events are run before asking again.
    card.resize(719 + 32, 600);
    card.show();
    EXPECT_FALSE(card.actionsBeside());
    card.resize(720 + 32, 600);
    QApplication::processEvents();
    EXPECT_TRUE(card.actionsBeside());
    EXPECT_EQ(textOf(&card, u"courier-next-stop-distance-text"_s), u"1.5 km away"_s);
    EXPECT_NE(card.findChild<QWidget*>(u"courier-next-stop-exchange"_s), nullptr);
    EXPECT_EQ(textOf(&card, u"courier-next-stop-notes-text"_s), u"Ring twice"_s);
    EXPECT_EQ(textOf(&card, u"courier-ordering-note-text"_s), u"Ordered along real roads with live traffic (Google Maps)"_s);
    // The clicks follow the order of the expected list, so a button wired to another action shows
    // up as a wrong word. The unavailable button is the one that runs notDelivered.
    for (const char* key : {"courier-next-stop-call", "courier-next-stop-whatsapp", "courier-next-stop-map",
                            "courier-next-stop-deliver", "courier-next-stop-unavailable"})
        click(&card, QString::fromLatin1(key));
    EXPECT_EQ(pressed, (QStringList{u"call"_s, u"whatsapp"_s, u"map"_s, u"deliver"_s, u"not delivered"_s}));
    // The card was given nearestFirst as true, so the chip asks for false.
    click(&card, u"courier-nearest-first-chip"_s);
    EXPECT_EQ(wanted, false);
}

TEST_F(CourierNextStopTest, TheNoteSaysHowTheListIsOrderedAndNothingWhileOff) {
    EXPECT_EQ(CourierOrderingNote::textFor(CourierOrderingState::off), QString());
    EXPECT_EQ(CourierOrderingNote::textFor(CourierOrderingState::sortedPartial),
              u"Sorted by distance. Shipments without a map pin are listed last"_s);
    EXPECT_EQ(CourierOrderingNote::textFor(CourierOrderingState::permissionNotGranted),
              u"Location permission is off, so the usual order is shown. It is granted when you go Online."_s);
    CourierOrderingNote off(CourierOrderingState::off);
    EXPECT_EQ(off.findChild<QWidget*>(u"courier-ordering-note-text"_s), nullptr);
}

// Blank notes count as none, so a and c drop out and b and d stay in list order. The priority line
// takes the first of them, trimmed and led by its tracking text, and an empty list gives a fixed
// sentence.
TEST_F(CourierNextStopTest, AlertsAreTheShipmentsWithNotesAndTheFirstIsTheDaysPriority) {
    const QList<Shipment> list{shipmentOf(u"a"_s, R"({"admin_notes":"   "})"), shipmentOf(u"b"_s, R"({"admin_notes":" Call first "})"),
                               shipmentOf(u"c"_s, R"({})"), shipmentOf(u"d"_s, R"({"admin_notes":"Cash only"})")};
    EXPECT_EQ(alertIds(courierAlertShipments(list)), (QStringList{u"b"_s, u"d"_s}));
    EXPECT_EQ(courierPriorityAlert(list), u"AWB-b: Call first"_s);
    EXPECT_EQ(courierPriorityAlert({}), u"No priority dispatch alerts at this time"_s);

    CourierAlertsPanel panel([] {});
    // The panel gets the whole list of four and does the filtering itself, leaving two rows.
    panel.setShipments(list);
    panel.resize(500, 800);
    panel.show();
    const QList<QWidget*> rows = panel.findChildren<QWidget*>(u"courier-alert-row"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(textOf(rows[0], u"courier-alert-notes"_s), u" Call first "_s);  // as stored
    // A panel that was never given shipments already shows its empty part and the guide.
    CourierAlertsPanel empty([] {});
    EXPECT_NE(empty.findChild<QWidget*>(u"courier-alerts-empty"_s), nullptr);
    EXPECT_NE(empty.findChild<QWidget*>(u"courier-alerts-guide"_s), nullptr);
}
