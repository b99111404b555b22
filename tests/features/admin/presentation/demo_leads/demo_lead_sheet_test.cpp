/*
 * Opens the details sheet of one demo lead from the leads page and checks what it shows, sends and
 * leaves open. Each test registers its PATCH reply if it needs one, then calls openSheet, which
 * serves the two fixture leads and clicks a card. From there it clicks the sheet's controls by key
 * and reads the outcome from the recorded requests, the last snack message or the sheet's
 * visibility. A change that succeeds closes the sheet, while a failed or abandoned one leaves it
 * open.
 */
#include "features/admin/presentation/demo_leads/demo_lead_details_sheet.h"

#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/demo_leads/demo_leads_fixture.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/fake_link_opener.h"
#include "support/scoped_fake_platform.h"

#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

class DemoLeadSheetTest : public DemoLeadsScreenTest {
protected:
    // The list reply has to be registered before open(), and id has to be one of the fixture
    // leads, l1 or l2, since its card is clicked.
    AppDialog* openSheet(const char* id) {
        backend.on("GET", demoLeadsPath).reply(200, twoDemoLeads);
        open();
        click(shownByKey(page, u"demo-lead-card-"_s + QString::fromLatin1(id)));
        return waitForOpenDialog(*page->window());
    }
    QList<RecordedRequest> changes(const char* method, const char* id) const {
        return backend.requestsTo(method, demoLeadsPath + u"/"_s + QString::fromLatin1(id));
    }
    // Closing may also delete the sheet, so a QPointer, which turns null on deletion, is polled in
    // place of the raw pointer. Don't use the sheet after this returns true.
    static bool closes(AppDialog* sheet) {
        const QPointer<AppDialog> watched(sheet);
        return waitUntil([&] { return !watched || !watched->isVisible(); });
    }
    // Only buttons whose key starts with "demo-lead-" count; any other button in the sheet is
    // ignored.
    static QStringList enabledControls(QWidget* sheet) {
        QStringList keys;
        for (PaintedButton* button : sheet->findChildren<PaintedButton*>())
            if (button->objectName().startsWith(u"demo-lead-"_s) && button->isEnabled()) keys << button->objectName();
        return keys;
    }
};

}  // namespace

TEST_F(DemoLeadSheetTest, TheSheetShowsEveryFieldWithDashesForWhatIsMissing) {
    AppDialog* sheet = openSheet("l2");
    const auto value = [&](const char* key) {
        return findByKey<AppInfoRow>(sheet, QString::fromLatin1(key))->valueText()->text();
    };
    // In lead l2 the branch count is an empty string, while the notes and the follow-up have no
    // key at all; both forms end up as a dash.
    EXPECT_EQ(value("demo-lead-sheet-branches"), u"—"_s);
    EXPECT_EQ(value("demo-lead-sheet-notes"), u"—"_s);
    EXPECT_EQ(value("demo-lead-sheet-internal-notes"), u"—"_s);
    EXPECT_EQ(value("demo-lead-sheet-follow-up"), u"—"_s);
    EXPECT_EQ(value("demo-lead-sheet-current-status"), u"New"_s);
    // The stored source is "signup:ios": the part before the colon picks the label and the rest is
    // shown after it.
    EXPECT_EQ(value("demo-lead-sheet-source"), u"Self signup (trial) · ios"_s);
    EXPECT_LE(sheet->card()->height(), int(page->window()->height() * DemoLeadDetailsSheet::heightShare));
}

TEST_F(DemoLeadSheetTest, TappingTheChosenStatusSendsItAgainAndAllControlsWaitWhileItRuns) {
    // The gate holds back the reply, which keeps the change running long enough to look at the
    // controls.
    ReplyGate gate;
    backend.on("PATCH", demoLeadsPath + u"/l1"_s).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    AppDialog* sheet = openSheet("l1");
    // Counted once the sheet is open, so the page's own first reads aren't mistaken for the reload
    // after the change.
    const qsizetype before = listReads().size();
    // Lead l1 already has this status, so the click repeats the current value.
    click(findByKey(sheet, u"demo-lead-status-demo_scheduled"_s));
    ASSERT_TRUE(waitUntil([&] { return changes("PATCH", "l1").size() == 1; }));
    EXPECT_TRUE(enabledControls(sheet).isEmpty()) << enabledControls(sheet).join(u", "_s).toStdString();
    gate.release();
    EXPECT_TRUE(closes(sheet));
    EXPECT_THAT(jsonOf(changes("PATCH", "l1")[0].body), JsonIs(R"({"status":"demo_scheduled"})"));
    EXPECT_TRUE(waitUntil([&] { return listReads().size() == before + 2; })) << "the list and the summary again";
}

TEST_F(DemoLeadSheetTest, AFailedChangeShowsItsReasonAndLeavesTheSheetOpen) {
    backend.on("PATCH", demoLeadsPath + u"/l1"_s).reply(422, R"({"message":"The lead is locked"})");
    AppDialog* sheet = openSheet("l1");
    click(findByKey(sheet, u"demo-lead-log-contact"_s));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Operation failed: The lead is locked"_s; }));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(enabledControls(sheet).isEmpty()) << "the controls come back";
    // Only the key is checked, because its value depends on when the test runs.
    EXPECT_TRUE(jsonOf(changes("PATCH", "l1")[0].body).contains("last_contacted_at"));
}

TEST_F(DemoLeadSheetTest, ABlankNoteOrACancelledDeletionSendsNothing) {
    AppDialog* sheet = openSheet("l1");
    click(findByKey(sheet, u"demo-lead-add-note"_s));
    AppDialog* note = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The note dialog and the sheet are both AppDialogs in the same window, so the sheet is
        // excluded by its pointer.
        for (AppDialog* dialog : page->window()->findChildren<AppDialog*>())
            if (dialog != sheet && dialog->isVisible()) note = dialog;
        return note != nullptr;
    }));
    typeText(findByKey<QPlainTextEdit>(note, u"demo-lead-note-field"_s), u"   "_s);
    click(findByKey(note, u"demo-lead-note-save"_s));
    // The condition is never true, so this just runs the event loop for 150 ms, giving an unwanted
    // request time to be recorded. The result is ignored on purpose.
    waitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_TRUE(sheet->isVisible());

    click(findByKey(sheet, u"demo-lead-delete"_s));
    AppDialog* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // This accepts any visible dialog other than the sheet, so it relies on the note dialog
        // having closed by now.
        for (AppDialog* dialog : page->window()->findChildren<AppDialog*>())
            if (dialog != sheet && dialog->isVisible()) question = dialog;
        return question != nullptr;
    }));
    question->dismiss();
    waitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(changes("PATCH", "l1").isEmpty());
    EXPECT_TRUE(changes("DELETE", "l1").isEmpty());
}

TEST_F(DemoLeadSheetTest, CallAndWhatsAppOpenTheirAddressesAndALinkThatCannotOpenSaysSo) {
    ScopedFakePlatform platform;
    AppDialog* sheet = openSheet("l1");
    click(findByKey(sheet, u"demo-lead-call"_s));
    click(findByKey(sheet, u"demo-lead-whatsapp"_s));
    // The size is asserted first because the two lines below index the list. The phone is "+20 100
    // 123 4567": the call address keeps the plus sign, the WhatsApp one has digits only.
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 2);
    EXPECT_EQ(platform.linkOpener().openedUrls()[0], QUrl(u"tel:+201001234567"_s));
    EXPECT_EQ(platform.linkOpener().openedUrls()[1], QUrl(u"https://wa.me/201001234567"_s));
    EXPECT_TRUE(sheet->isVisible());

    platform.linkOpener().setOpens(false);
    click(findByKey(sheet, u"demo-lead-call"_s));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Could not open link on this device"_s; }));
    // Neither call, opened or failed, changes the lead; contact is logged by a control of its own.
    EXPECT_TRUE(backend.requestsTo("PATCH", demoLeadsPath + u"/l1"_s).isEmpty());
}
