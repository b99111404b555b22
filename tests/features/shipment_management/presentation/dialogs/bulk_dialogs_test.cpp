/*
 * Exercises the dialogs that act on several shipments at once: changing a status, deleting, and
 * creating a runsheet. Each is shown as a task that the test finishes by confirming or cancelling,
 * and the report is then compared along with the requests the backend recorded. The tables of
 * cases swap in a backend of their own before open(), so replies and request counts start afresh
 * for each case. Cancelled dialogs and refused selections yield no report and send no write.
 */
#include "core/models/shipment_status_label.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment_management/presentation/dialogs/bulk_delete_dialog.h"
#include "features/shipment_management/presentation/dialogs/bulk_status_dialog.h"
#include "features/shipment_management/presentation/dialogs/create_runsheet_dialog.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/scoped_language.h"
#include "support/wait_until.h"

#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

class BulkDialogsTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};

    // Shipments "a", "b", ... in that status, with tracking numbers "AWB-a", ...
    static QList<Shipment> selection(int count, const char* extra = R"({"status":"in_warehouse"})") {
        QList<Shipment> shipments;
        // The ids count up from the letter a, so four shipments are a to d; a count above 26 would
        // run past the letters.
        for (int i = 0; i < count; ++i) shipments << Shipment::fromJson(shipmentRow(QString(QChar(u'a' + i)), extra));
        return shipments;
    }
};

}  // namespace

TEST_F(BulkDialogsTest, BulkStatusChangesEachShipmentAndNamesTheRejectedOnes) {
    // A rejected shipment is answered with 422 and named by its tracking number. One answered with
    // changed false is left out of the updated count but not named: five minus one gives "4 of 5".
    const struct {
        const char* name;
        QStringList rejected;
        QStringList unchanged;
        QString message;
    } cases[] = {
        {"two rejected", {u"b"_s, u"d"_s}, {},
         u"Updated 3 of 5, 2 rejected (status does not allow it): AWB-b, AWB-d"_s},
        {"one unchanged", {}, {u"c"_s}, u"Updated 4 of 5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // One pattern gives the timeline read of any shipment an empty list, whatever its id.
        caseBackend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        for (const QString& id : {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}) {
            // Each shipment has a status route of its own, so a rejection can be scripted for some
            // of them while the others go through.
            FakeRoute& route = caseBackend.on("POST", u"/api/v1/shipments/"_s + id + u"/status"_s);
            if (c.rejected.contains(id))
                route.reply(422, R"({"message":"illegal transition"})");
            else
                route.reply(200, c.unchanged.contains(id) ? R"({"data":{"changed":false}})"
                                                          : R"({"data":{"changed":true}})");
        }
        open();
        auto task = showBulkStatusDialog(window.get(), selection(5));
        AppDialog* shown = dialog();
        ASSERT_NE(shown, nullptr);
        auto* confirm = find<AppButton>(shown, "bulk-status-confirm");
        EXPECT_FALSE(confirm->isEnabled()) << "nothing chosen yet";
        // Choosing a target is what enables the confirm button.
        pick(find<QComboBox>(shown, "bulk-status-target"), statusItem(ShipmentStatus::lost));
        ASSERT_TRUE(confirm->isEnabled());
        click(confirm);
        const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->message, c.message);
        // Timeline reads are recorded as well, so only the POSTs are counted; each comparison adds
        // 0 or 1.
        int sent = 0;
        for (const RecordedRequest& request : caseBackend.requests()) sent += request.method == "POST";
        EXPECT_EQ(sent, 5) << "one request per shipment, also past a rejection";
    }
}

TEST_F(BulkDialogsTest, BulkStatusOffersOnlyTargetsEveryShipmentAllows) {
    // Two shipments in the warehouse and one out for delivery. Only the targets open to both
    // statuses are offered, which leaves lost and damaged.
    QList<Shipment> mixed = selection(2);
    mixed << Shipment::fromJson(shipmentRow(u"x"_s, R"({"status":"out_for_delivery"})"));
    auto task = showBulkStatusDialog(window.get(), mixed);
    AppDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    auto* targets = find<QComboBox>(shown, "bulk-status-target");
    EXPECT_EQ(itemTexts(targets), (QStringList{ShipmentStatusLabel::forStatus(ShipmentStatus::lost),
                                               ShipmentStatusLabel::forStatus(ShipmentStatus::damaged)}));
    pick(targets, statusItem(ShipmentStatus::damaged));
    // Read after the pick. Only the end is compared: the current statuses with their counts, two
    // in the warehouse and one out for delivery, so the wording before it can change freely.
    const QString preview = find<TintedNotice>(shown, "bulk-action-preview")->text();
    EXPECT_TRUE(preview.endsWith(u"Current status: "_s + ShipmentStatusLabel::forStatus(ShipmentStatus::inWarehouse) +
                                 u" (2), "_s + ShipmentStatusLabel::forStatus(ShipmentStatus::outForDelivery) +
                                 u" (1)"_s))
        << preview.toStdString();
    click(shown, u"bulk-status-cancel"_s);
    EXPECT_FALSE(waitForTask(std::move(task)));

    // A created and a delivered shipment have no target in common, so the list and the confirm
    // button are disabled and the scope notice gives the reason.
    QList<Shipment> apart = selection(1, R"({"status":"created"})");
    apart << Shipment::fromJson(shipmentRow(u"y"_s, R"({"status":"delivered"})"));
    auto blocked = showBulkStatusDialog(window.get(), apart);
    shown = dialog();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(find<QComboBox>(shown, "bulk-status-target")->isEnabled());
    EXPECT_FALSE(find<AppButton>(shown, "bulk-status-confirm")->isEnabled());
    EXPECT_TRUE(find<TintedNotice>(shown, "bulk-status-scope")->text().startsWith(u"The selected shipments have"_s));
    click(shown, u"bulk-status-cancel"_s);
    EXPECT_FALSE(waitForTask(std::move(blocked)));
    // Covers both dialogs of this test: neither opening them, picking a target nor cancelling
    // wrote anything.
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(BulkDialogsTest, BulkDeleteReportsTheNumberTheBackendDeleted) {
    // The report takes its number from the backend's answer and not from the selection of four.
    // Four gives the plain text, three gives "3 of 4", and zero gives no report, only a message in
    // the open dialog.
    const struct {
        const char* answer;
        std::optional<QString> message;  // none: the dialog stays
    } cases[] = {
        {R"({"changed":4})", u"Removed 4 shipments from active operations"_s},
        {R"({"changed":3})", u"Removed 3 of 4 shipments from active operations"_s},
        {R"({"changed":0})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        caseBackend.on("POST", u"/api/v1/shipments/bulk-delete"_s).reply(200, c.answer);
        open();
        auto task = showBulkDeleteDialog(window.get(), selection(4));
        AppDialog* shown = dialog();
        ASSERT_NE(shown, nullptr);
        auto* reason = find<QPlainTextEdit>(shown, "bulk-delete-reason");
        // Three letters between spaces do not pass as a reason. The refusal comes from the dialog
        // itself, before any request is sent.
        typeText(reason, u" dup "_s);
        click(shown, u"bulk-delete-confirm"_s);
        EXPECT_EQ(snack(shown), u"Enter a clear deletion reason"_s);
        EXPECT_TRUE(caseBackend.requestsTo("POST", u"/api/v1/shipments/bulk-delete"_s).isEmpty());
        // Replaces the refused text instead of adding to it, because the reason sent is later
        // compared as exactly "duplicate".
        typeText(reason, u"duplicate"_s, Typing::replace);
        click(shown, u"bulk-delete-confirm"_s);
        // With nothing deleted the dialog stays open, so its task is still running. It has to be
        // cancelled before the task can be waited for, and it then yields no report.
        if (!c.message) {
            ASSERT_TRUE(waitUntil([&] { return snack(shown) == u"No shipments were deleted"_s; }));
            EXPECT_TRUE(shown->isVisible());
            click(shown, u"bulk-delete-cancel"_s);
            EXPECT_FALSE(waitForTask(std::move(task)));
            continue;
        }
        const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->message, *c.message);
        EXPECT_THAT(jsonOf(caseBackend.requestsTo("POST", u"/api/v1/shipments/bulk-delete"_s).last().body)["reason"],
                    JsonIs(R"("duplicate")"));
    }
}

TEST_F(BulkDialogsTest, ARunsheetIsCreatedForThePickedCourierThenFilledInSelectionOrder) {
    backend.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c2","full_name":"Hany"}]})");
    // The id 12 from this answer is part of the path of the append request that follows.
    backend.on("POST", u"/api/v1/runsheets"_s)
        .reply(200, R"({"data":{"id":12,"courier_id":"c2","created_at":"2024-05-01T10:00:00Z"}})");
    backend.on("POST", u"/api/v1/runsheets/12/append"_s).reply(200, R"({"data":{}})");
    QList<Shipment> shipments;
    // Three different statuses are accepted side by side, since the shipments are all in hub 5.
    // The list's size before each append numbers the ids r0, r1 and r2.
    for (const char* row : {R"({"status":"in_warehouse","current_hub_id":5,"amount_to_collect":100})",
                            R"({"status":"processing","current_hub_id":5,"amount_to_collect":0})",
                            R"({"status":"rescheduled","current_hub_id":5,"amount_to_collect":50.5})"})
        shipments << Shipment::fromJson(shipmentRow(u"r%1"_s.arg(shipments.size()), row));
    auto task = showCreateRunsheetDialog(window.get(), shipments);
    AppDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    auto* couriers = find<QComboBox>(shown, "courier-picker-list");
    ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
    pick(couriers, u"c2"_s);
    click(shown, u"courier-picker-confirm"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->failed);
    EXPECT_EQ(report->message, u"Runsheet created and shipments assigned"_s);
    // The order matters: the runsheet has to exist before shipments can be added to it.
    EXPECT_EQ(writes(), (QStringList{u"POST /api/v1/runsheets"_s, u"POST /api/v1/runsheets/12/append"_s}));
    // The hub comes from the shipments, and the expected total is the sum of their amounts: 100 +
    // 0 + 50.5 = 150.5.
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets"_s),
                JsonIs(R"({"hub_id":5,"courier_id":"c2","total_amount_expected":150.5})"));
    // The ids are compared as an ordered array, so they must be sent in the order of the
    // selection.
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/12/append"_s)["shipment_ids"], JsonIs(R"(["r0","r1","r2"])"));
}

TEST_F(BulkDialogsTest, ARefusedRunsheetSelectionOpensNothingAndAFailedCreationIsReported) {
    // The two shipments differ in their hub, and one runsheet covers a single hub. The task ends
    // without a report and no dialog is ever built.
    QList<Shipment> twoHubs;
    twoHubs << Shipment::fromJson(shipmentRow(u"h1"_s, R"({"status":"in_warehouse","current_hub_id":1})"))
            << Shipment::fromJson(shipmentRow(u"h2"_s, R"({"status":"in_warehouse","current_hub_id":2})"));
    EXPECT_FALSE(waitForTask(showCreateRunsheetDialog(window.get(), twoHubs)));
    EXPECT_TRUE(window->findChildren<AppDialog*>().isEmpty());

    backend.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[{"id":"c2","full_name":"Hany"}]})");
    backend.on("POST", u"/api/v1/runsheets"_s)
        .reply(200, R"({"data":{"id":9,"courier_id":"c2","created_at":"2024-05-01T10:00:00Z"}})");
    // The runsheet itself is created here and only the filling is refused. The report still counts
    // as failed, and it passes on the backend's message unchanged.
    backend.on("POST", u"/api/v1/runsheets/9/append"_s).reply(422, R"({"message":"Shipment is locked."})");
    // Without the shipment from hub 2 the rest of the same list is accepted, which shows that the
    // mix of hubs was what blocked it.
    twoHubs.removeLast();
    auto task = showCreateRunsheetDialog(window.get(), twoHubs);
    AppDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    auto* couriers = find<QComboBox>(shown, "courier-picker-list");
    ASSERT_TRUE(waitUntil([&] { return couriers->isVisible(); }));
    pick(couriers, u"c2"_s);
    click(shown, u"courier-picker-confirm"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->failed);
    EXPECT_EQ(report->message, u"Shipment is locked."_s);
}
