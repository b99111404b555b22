/*
 * Tests the dialog that moves one shipment to another status. Opened on a given status, it offers
 * the permitted targets, and the picked target decides which extra input is shown: a reason for
 * lost or damaged, a date for rescheduled. The tests pick a target, fill in what is visible, save,
 * and compare the request body and the returned report. Missing input keeps the dialog open with a
 * message, whereas a failed request closes it with a report marked as failed.
 */
#include "core/models/shipment_status_label.h"
#include "core/widgets/buttons/app_button.h"
#include "features/shipment_management/presentation/dialogs/shipment_status_dialog.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/scoped_language.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

class ShipmentStatusDialogTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};
};

}  // namespace

TEST_F(ShipmentStatusDialogTest, OffersTheLegalTargetsOnlyAndAFinalStatusSendsNothing) {
    // The order of the targets matters, because the labels are compared as a list. A delivered
    // shipment has an empty list: it is final.
    const struct {
        const char* status;
        QList<S> targets;
    } cases[] = {
        {"in_warehouse", {S::processing, S::lost, S::damaged}},
        {"out_for_delivery", {S::rescheduled, S::lost, S::damaged}},
        {"delivered", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto task =
            showShipmentStatusDialog(window.get(), dialogShipment(QByteArray(R"({"status":")") + c.status + "\"}"));
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        auto* targets = find<QComboBox>(open, "status-dialog-target");
        QStringList labels;
        // Expected labels come from the same label source as the interface, so this checks which
        // targets appear and in what order, not their wording.
        for (S target : c.targets) labels << ShipmentStatusLabel::forStatus(target);
        EXPECT_EQ(itemTexts(targets), labels);
        EXPECT_EQ(targets->currentIndex(), -1) << "the current status is never its own target";
        // Save is pressed with no target picked. The dialog then closes with nullopt and sends no
        // request, even where targets were on offer.
        click(open, u"status-dialog-save"_s);
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(ShipmentStatusDialogTest, ADeclarationSendsItsReasonAsTheNoteAndOtherTargetsTheOperationalNote) {
    backend.on("POST", u"/api/v1/shipments/s1/status"_s).reply(200, R"({"data":{"changed":true}})");
    // "  moved  " is sent trimmed, and a note of blanks drops the key from the body instead of
    // sending an empty string. For lost, a note is typed as well, but the body carries the reason
    // "gone" in its place.
    const struct {
        const char* name;
        QString target;
        QString note;
        QString reason;
        const char* body;
    } cases[] = {
        {"operational note", u"processing"_s, u"  moved  "_s, u"ignored"_s,
         R"({"status":"processing","note":"moved"})"},
        {"blank note", u"processing"_s, u"   "_s, {}, R"({"status":"processing"})"},
        {"lost", u"lost"_s, u"not sent"_s, u"  gone  "_s, R"({"status":"lost","note":"gone"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = showShipmentStatusDialog(window.get(), dialogShipment(R"({"status":"in_warehouse"})"));
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        // The parsed status is dereferenced unchecked, so each target in the table must be a
        // status name the parser knows.
        pick(find<QComboBox>(open, "status-dialog-target"), statusItem(*tryParseShipmentStatus(c.target)));
        typeText(find(open, "status-dialog-note"), c.note);
        // The reason field shows up for declarations such as lost. For processing it stays hidden,
        // so the "ignored" text is never typed.
        if (find(open, "status-dialog-reason")->isVisible()) typeText(find(open, "status-dialog-reason"), c.reason);
        click(open, u"status-dialog-save"_s);
        const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->message, u"Shipment status updated"_s);
        EXPECT_FALSE(report->failed);
        EXPECT_THAT(bodyOf(u"/api/v1/shipments/s1/status"_s), JsonIs(c.body));
    }
}

TEST_F(ShipmentStatusDialogTest, RefusesAShortDeclarationReasonAndAMissingDateKeepingTheDialog) {
    auto task = showShipmentStatusDialog(window.get(), dialogShipment(R"({"status":"processing"})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* targets = find<QComboBox>(open, "status-dialog-target");
    // Before a target is picked, neither the reason field nor the date button is shown.
    EXPECT_FALSE(find(open, "status-dialog-reason")->isVisible());
    EXPECT_FALSE(find(open, "reschedule-date-button")->isVisible());
    pick(targets, statusItem(S::damaged));
    // Long enough with its spaces, but three characters once trimmed, so the minimum of four
    // refuses it.
    typeText(find(open, "status-dialog-reason"), u"  abc  "_s);
    click(open, u"status-dialog-save"_s);
    EXPECT_EQ(snack(open), u"Enter a clear reason (at least 4 characters)"_s);
    // Changing the target swaps the required input: the reason field is hidden again, its short
    // text no longer blocks saving, and the missing date is reported instead.
    pick(targets, statusItem(S::rescheduled));
    EXPECT_FALSE(find(open, "status-dialog-reason")->isVisible());
    click(open, u"status-dialog-save"_s);
    EXPECT_EQ(snack(open), u"Select a rescheduled date"_s);
    // Two refused saves have left the dialog open and sent nothing; it takes the cancel below to
    // end the task.
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(writes().isEmpty());
    click(open, u"status-dialog-cancel"_s);
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(ShipmentStatusDialogTest, TheRescheduledDateIsPickedWithinNinetyDaysAndSentAsLocalMidnight) {
    backend.on("POST", u"/api/v1/shipments/s1/status"_s).reply(200, R"({"data":{"changed":true}})");
    auto task = showShipmentStatusDialog(window.get(), dialogShipment(R"({"status":"processing"})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    pick(find<QComboBox>(open, "status-dialog-target"), statusItem(S::rescheduled));
    auto* dateButton = find<AppButton>(open, "reschedule-date-button");
    EXPECT_EQ(dateButton->text(), u"Select Rescheduled Date"_s);
    click(dateButton);
    QCalendarWidget* calendar = nullptr;
    // The assignment inside the condition is deliberate: the lambda stores the found calendar and
    // converts the pointer to bool, so the wait ends once it exists. The search starts at the
    // window because the calendar is not looked for inside the status dialog.
    ASSERT_TRUE(waitUntil([&] { return (calendar = window->findChild<QCalendarWidget*>(u"reschedule-calendar"_s)); }));
    const QDate today = QDate::currentDate();
    // The range starts today and ends 90 days on, and today is preselected.
    EXPECT_EQ(calendar->minimumDate(), today);
    EXPECT_EQ(calendar->maximumDate(), today.addDays(90));
    EXPECT_EQ(calendar->selectedDate(), today);
    const QDate chosen = today.addDays(3);
    calendar->setSelectedDate(chosen);
    // The OK button is found through the calendar's own top-level window, and pressing it hands
    // the date back to the status dialog.
    click(findByKey(calendar->window(), u"reschedule-ok"_s));
    // The button text changes once the picked date has been taken over. Saving before that could
    // still meet the missing-date refusal.
    ASSERT_TRUE(waitUntil([&] { return dateButton->text() != u"Select Rescheduled Date"_s; }));
    EXPECT_EQ(dateButton->text(), u"Date: "_s + chosen.toString(u"yyyy-MM-dd"_s) + u" 00:00:00"_s);
    click(open, u"status-dialog-save"_s);
    ASSERT_TRUE(waitForTask(std::move(task)));
    const Json body = bodyOf(u"/api/v1/shipments/s1/status"_s);
    EXPECT_EQ(body["status"], "rescheduled");
    // Compares the beginning of the value only, which fixes the chosen day and midnight but leaves
    // open what follows the seconds.
    EXPECT_TRUE(body["rescheduled_date"].get<QString>().startsWith(chosen.toString(Qt::ISODate) + u"T00:00:00"_s));
}

TEST_F(ShipmentStatusDialogTest, AFailedChangeClosesWithTheFriendlyFailure) {
    backend.on("POST", u"/api/v1/shipments/s1/status"_s).reply(500, R"({"message":"boom"})");
    auto task = showShipmentStatusDialog(window.get(), dialogShipment(R"({"status":"in_warehouse"})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    pick(find<QComboBox>(open, "status-dialog-target"), statusItem(S::processing));
    click(open, u"status-dialog-save"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    // The task still yields a report here, unlike a cancelled dialog, so the caller has to look at
    // the failed flag to tell this from success.
    EXPECT_TRUE(report->failed);
    // The exact wording is left open; the message must merely exist and differ from the success
    // text.
    EXPECT_FALSE(report->message.isEmpty());
    EXPECT_NE(report->message, u"Shipment status updated"_s);
}
