/*
 * Checks the attention notices of the shipment details page against shipments and delivery
 * attempts served by a fake backend. Each case sets up its own routes, opens a screen and waits
 * first for the details body and then for the attempts section. Both waits are needed because the
 * notices draw on two separate answers. Only then are the notices read in page order and compared
 * with the expected list.
 */
#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment_management/presentation/details/shipment_details_screen_fixture.h"

using namespace tarvo;

namespace {

// A notice as the page shows it: red or amber, and its message.
struct ShownNotice {
    bool critical;
    QString message;
    friend bool operator==(const ShownNotice&, const ShownNotice&) = default;
    // GoogleTest prints values through this operator, so lists that differ show as readable text.
    friend std::ostream& operator<<(std::ostream& out, const ShownNotice& n) {
        return out << (n.critical ? "critical: " : "warning: ") << n.message.toStdString();
    }
};

QList<ShownNotice> shownNotices(QWidget* screen) {
    QList<ShownNotice> notices;
    // Rows are numbered from 0 without gaps, so the first missing or hidden one ends the list.
    for (int i = 0;; ++i) {
        auto* row = screen->findChild<TintedNotice*>(u"attention-"_s + QString::number(i));
        if (!row || !row->isVisible()) break;
        // The glyph decides the level, and the icon colour must then agree with it: red for
        // errorCircle, amber for anything else.
        const bool critical = row->glyph() == AppGlyph::errorCircle;
        EXPECT_EQ(row->look().icon, critical ? AppPalette::red500 : AppPalette::amber500) << i;
        notices << ShownNotice{critical, row->text()};
    }
    return notices;
}

// The attempts section has shown their answer: rows, the empty text or the error.
bool attemptsSettled(QWidget* screen) {
    QWidget* section = screen->findChild<QWidget*>(u"details-attempts"_s);
    if (!section) return false;
    // Searched inside the section only, because async_empty and async_error are general keys that
    // other sections may use too.
    for (const QString& key : {u"attempt-0"_s, u"async_empty"_s, u"async_error"_s}) {
        QWidget* shown = section->findChild<QWidget*>(key);
        if (shown && shown->isVisible()) return true;
    }
    return false;
}

}  // namespace

// Attempts that fail to load settle through the error text and add no notice. The lost shipment
// gets three, the critical one first, and its missing courier adds none.
TEST_F(ShipmentDetailsScreenTest, TheAttentionNoticesFollowTheShipmentAndItsLoadedAttempts) {
    const char* twoFailed = R"({"data":[{"attempt_no":1,"status":"failed"},{"attempt_no":2,"status":"failed"}]})";
    const ShownNotice failedTwice{false, u"2 delivery attempts failed. Review them before the next attempt"_s};
    const struct {
        const char* name;
        const char* shipment;
        int attemptsStatus;
        const char* attempts;
        QList<ShownNotice> notices;
    } cases[] = {
        {"nothing to say hides the section",
         R"({"status":"out_for_delivery","courier_id":"c1","customer_phone":"+201001234567"})",
         200,
         R"({"data":[]})",
         {}},
        {"two failed attempts",
         R"({"status":"out_for_delivery","courier_id":"c1","customer_phone":"+201001234567"})",
         200,
         twoFailed,
         {failedTwice}},
        {"attempts that did not load count as none",
         R"({"status":"out_for_delivery","courier_id":"c1","customer_phone":"+201001234567"})",
         500,
         R"({"message":"down"})",
         {}},
        {"a lost shipment without courier or phone, in the rules' order",
         R"({"status":"lost","failure_reason":"fell off","customer_phone":""})",
         200,
         twoFailed,
         {{true, u"Shipment declared lost. Reason: fell off"_s},
          failedTwice,
          {false, u"Contact details are incomplete (phone or address). Complete them before dispatch"_s}}},
        {"a courier who kept the shipment",
         R"({"status":"not_received_from_courier","customer_phone":"+201001234567"})",
         200,
         R"({"data":[]})",
         {{true, u"The courier has not handed the shipment back. Call them now"_s}}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ids a0 to a4 keep the routes of the five cases apart on the one backend they share.
        const QString id = u"a"_s + QString::number(index++);
        const QString path = u"/api/v1/shipments/"_s + id;
        backend.on("GET", path)
            .reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(id, c.shipment)}}.dump()));
        backend.on("GET", path + u"/attempts"_s).reply(c.attemptsStatus, c.attempts);
        auto* screen = new ShipmentDetailsScreen(id, window.get());
        screen->resize(1280, 1000);
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
        ASSERT_TRUE(waitUntil([&] { return attemptsSettled(screen); }));
        // Rows placed on a shown page appear on the next turn of the event loop.
        EXPECT_TRUE(waitUntil([&] { return shownNotices(screen) == c.notices; }));
        // Repeats the comparison so that a wait that ran out prints both lists, not just "false".
        EXPECT_EQ(shownNotices(screen), c.notices);
        EXPECT_EQ(shows(screen, u"details-attention"_s), !c.notices.isEmpty());
        // Deleted here so that the next case has the window to itself; if an ASSERT leaves early,
        // the parent window deletes the screen.
        delete screen;
    }
}
