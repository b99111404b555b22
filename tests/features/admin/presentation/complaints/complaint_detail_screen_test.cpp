/*
 * Drives the page of a single complaint against a fake backend: each test registers the replies,
 * opens the page, then clicks and types as a user would. What is checked is both the visible
 * widgets, found by key, and the JSON bodies of the recorded POST requests. Replies have to be
 * registered before the page opens or a button is clicked, since that is when the requests go out.
 * Status changes go to the transition path and notes to the notes path of the same complaint.
 */
#include "features/admin/presentation/screens/complaint_detail_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/complaints/complaint_screens_fixture.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Builds on the queue row, so subject, category, priority and time come from there unless
// extraHeader replaces them. The description is set last and wins over one in extraHeader. The
// second timeline entry leaves out direction and author on purpose, which lets tests see the
// fallbacks for both.
QByteArray detailAnswer(const char* id, const char* status, const char* extraHeader = "{}") {
    Json header = complaintRow(id, status, extraHeader);
    header["description"] = "The box was crushed";
    const Json answer{{"data",
                       {{"header", header},
                        {"timeline",
                         Json::array({Json{{"summary", "Called the customer"}, {"direction", "outbound"}, {"author_name", "Ali"}},
                                      Json{{"summary", "Checked the hub"}}})}}}};
    return QByteArray::fromStdString(answer.dump());
}

class ComplaintDetailScreenTest : public ComplaintScreensTest {
protected:
    // Registers the reply before opening the page, then looks up the header so that the test
    // starts from a loaded complaint. An empty role opens the page with nobody signed in.
    ComplaintDetailScreen& openServed(const char* id, const char* status, std::optional<UserRole> role = UserRole::admin,
                                      const char* extraHeader = "{}") {
        backend.on("GET", complaintsPath + u"/"_s + QString::fromLatin1(id)).reply(200, detailAnswer(id, status, extraHeader));
        ComplaintDetailScreen& page = openDetail(QString::fromLatin1(id), role);
        shownByKey(&page, u"complaint-detail-header"_s);
        return page;
    }
    // A button that does not exist and one that is hidden count the same. The keys come back in
    // the fixed order start, resolve, close, reopen, not in the order on screen, so expected lists
    // must be written in that order.
    static QStringList actionKeys(QWidget* page) {
        QStringList keys;
        for (const char* action : {"start", "resolve", "close", "reopen"})
            if (QWidget* button = page->findChild<QWidget*>(u"complaint-action-"_s + QString::fromLatin1(action));
                button && button->isVisible())
                keys << QString::fromLatin1(action);
        return keys;
    }
    QList<RecordedRequest> posts(const char* id, const char* action) const {
        return backend.requestsTo("POST", complaintsPath + u"/"_s + QString::fromLatin1(id) + u"/"_s + QString::fromLatin1(action));
    }
};

}  // namespace

// The first three rows pair a role that may act with each status that offers actions: open gives
// start and resolve, in_progress only resolve, resolved gives close and reopen. In the other rows
// there are no buttons and the note box is hidden, but the description can still be read.
TEST_F(ComplaintDetailScreenTest, TheRoleAndTheStatusDecideTheButtonsAndTheNoteBox) {
    const struct {
        std::optional<UserRole> role;
        const char* status;
        QStringList buttons;
        bool noteBox;
    } cases[] = {
        {UserRole::admin, "open", {u"start"_s, u"resolve"_s}, true},
        {UserRole::operation, "in_progress", {u"resolve"_s}, true},
        {UserRole::customerService, "resolved", {u"close"_s, u"reopen"_s}, true},
        {UserRole::platformOwner, "closed", {}, false},
        {UserRole::finance, "open", {}, false},
        {UserRole::hubManager, "open", {}, false},
        {UserRole::merchant, "in_progress", {}, false},
        {UserRole::courier, "resolved", {}, false},
        {UserRole::employee, "open", {}, false},
        {std::nullopt, "open", {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " as " + (c.role ? userRoleText(*c.role).toStdString() : "nobody"));
        // Each case gets its own id, c1 to c10, and with it its own path, so a reply registered
        // for an earlier case cannot answer a later one.
        const std::string id = "c" + std::to_string(++n);
        ComplaintDetailScreen& page = openServed(id.c_str(), c.status, c.role);
        // Visibility is read right after this, so events still waiting are handled first.
        QCoreApplication::processEvents();
        EXPECT_EQ(actionKeys(&page), c.buttons);
        EXPECT_EQ(findByKey(&page, u"complaint-note-box"_s)->isVisible(), c.noteBox);
        EXPECT_TRUE(findByKey(&page, u"complaint-detail-description"_s)->isVisible()) << "everyone reads it";
    }
}

TEST_F(ComplaintDetailScreenTest, HeaderChipsTimelineAndTheResolutionOfAResolvedComplaintOnly) {
    // The extra header replaces the row's default priority "high" with "normal", which is why the
    // chip is expected to be of the info kind.
    ComplaintDetailScreen& page = openServed("ab12-9", "resolved", UserRole::admin,
                                             R"({"resolution_note":"Refunded","tracking_number":"AWB-7","priority":"normal"})");
    // The number shown is the start of the id in capitals, without the part after the dash:
    // "ab12-9" becomes "#AB12".
    EXPECT_EQ(findByKey<ThemedText>(&page, u"complaint-detail-number"_s)->text(), u"#AB12"_s);
    EXPECT_EQ(findByKey<ThemedText>(&page, u"complaint-detail-time"_s)->text(), u"Mar 1, 2026 09:15"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(&page, u"complaint-chip-status"_s)->label(), u"Status: Resolved"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(&page, u"complaint-chip-priority"_s)->label(), u"Priority: normal"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(&page, u"complaint-chip-priority"_s)->kind(), AppStatusKind::info);
    EXPECT_EQ(findByKey<AppStatusChip>(&page, u"complaint-chip-category"_s)->label(), u"Category: Delivery delay"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(&page, u"complaint-chip-tracking"_s)->label(), u"AWB-7"_s);
    EXPECT_EQ(findByKey<ThemedText>(&page, u"complaint-resolution-note"_s)->text(), u"Refunded"_s);
    EXPECT_NE(page.findChild<QWidget*>(u"complaint-entry-outside"_s), nullptr);
    EXPECT_NE(page.findChild<QWidget*>(u"complaint-entry-internal"_s), nullptr) << "no direction reads as internal";
    QStringList authors;
    for (ThemedText* author : page.findChildren<ThemedText*>(u"complaint-entry-author"_s)) authors << author->text();
    // The first entry names its author; the second has none and is shown as written by "System".
    EXPECT_EQ(authors, (QStringList{u"Ali"_s, u"System"_s}));

    // The same note on a closed complaint creates no resolution widget at all, so it is the status
    // and not the presence of a note that decides.
    ComplaintDetailScreen& closed = openServed("c9", "closed", UserRole::admin, R"({"resolution_note":"Refunded"})");
    EXPECT_EQ(closed.findChild<QWidget*>(u"complaint-resolution"_s), nullptr);
}

TEST_F(ComplaintDetailScreenTest, CancellingTheResolveDialogKeepsTheSummaryAndConfirmingSendsItTrimmed) {
    backend.on("POST", complaintsPath + u"/c1/transition"_s).reply(200, R"({"data":{}})");
    ComplaintDetailScreen& page = openServed("c1", "open");
    click(shownByKey(&page, u"complaint-action-resolve"_s));
    AppDialog* dialog = waitForOpenDialog(*page.window());
    typeText(findByKey<QPlainTextEdit>(dialog, u"complaint-summary-field"_s), u"  refunded  "_s);
    click(findByKey(dialog, u"complaint-summary-cancel"_s));
    ASSERT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    // Checked once the dialog has gone, so the cancel has been handled by then.
    EXPECT_TRUE(posts("c1", "transition").isEmpty());

    click(shownByKey(&page, u"complaint-action-resolve"_s));
    // The second click opens a dialog anew, so the pointer has to be fetched again. The field must
    // hold the text with its outer spaces: trimming happens only when the summary is sent, where "
    // refunded  " becomes "refunded".
    dialog = waitForOpenDialog(*page.window());
    EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"complaint-summary-field"_s)->toPlainText(), u"  refunded  "_s);
    click(findByKey(dialog, u"complaint-summary-confirm"_s));
    ASSERT_TRUE(waitUntil([&] { return posts("c1", "transition").size() == 1; }));
    EXPECT_THAT(jsonOf(posts("c1", "transition")[0].body), JsonIs(R"({"action":"resolve","note":"refunded"})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Ticket status updated."_s; }));
    // A successful send empties the kept summary. Otherwise the next resolve dialog would open
    // with the text of the last one.
    EXPECT_TRUE(page.summaryText().isEmpty());

    // The served complaint still has the status open, so the start button is still there to be
    // clicked.
    click(shownByKey(&page, u"complaint-action-start"_s));
    ASSERT_TRUE(waitUntil([&] { return posts("c1", "transition").size() == 2; }));
    EXPECT_THAT(jsonOf(posts("c1", "transition")[1].body), JsonIs(R"({"action":"start"})")) << "no dialog and no note";
}

TEST_F(ComplaintDetailScreenTest, ADoubleClickOnAddSendsOneNoteAndARefusedNoteStaysInTheField) {
    ReplyGate gate;
    // Replies are used in order: the first POST gets the held 201, the next one the 422. A second
    // POST from the double click would use up the refusal meant for the last part of the test.
    backend.on("POST", complaintsPath + u"/c1/notes"_s)
        .reply(FakeReply(201, R"({"data":{}})").heldBy(gate))
        .reply(422, R"({"message":"Notes are closed"})");
    ComplaintDetailScreen& page = openServed("c1", "open");
    auto* note = findByKey<QLineEdit>(&page, u"complaint-note-field"_s);
    click(findByKey(&page, u"complaint-note-add"_s));
    EXPECT_TRUE(posts("c1", "notes").isEmpty()) << "a blank note sends nothing";

    typeText(note, u" Called twice "_s);
    click(findByKey(&page, u"complaint-note-add"_s));
    // The gate still holds the first reply, so this click comes while the note is being saved and
    // must not send it again.
    click(findByKey(&page, u"complaint-note-add"_s));
    ASSERT_TRUE(waitUntil([&] { return posts("c1", "notes").size() == 1; }));
    gate.release();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Note saved."_s; }));
    EXPECT_TRUE(note->text().isEmpty());
    // Counted again after the reply has been handled, since the wait above could have ended before
    // a second request arrived.
    EXPECT_EQ(posts("c1", "notes").size(), 1);
    // One text fills both note and summary, trimmed. Direction and channel are fixed values that
    // the user does not enter.
    EXPECT_THAT(jsonOf(posts("c1", "notes")[0].body),
                JsonIs(R"({"note":"Called twice","summary":"Called twice","direction":"internal","channel":"note"})"));

    typeText(note, u"Again"_s);
    click(findByKey(&page, u"complaint-note-add"_s));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Notes are closed"_s; }));
    // A refused note stays for another try, whereas the saved one above emptied the field.
    EXPECT_EQ(note->text(), u"Again"_s);
}

TEST_F(ComplaintDetailScreenTest, NotFoundSaysSoAndBackWithoutAPreviousPageGoesToTheQueue) {
    // The status is 200 and a header is present, so only "found": false tells the page that there
    // is no such complaint.
    backend.on("GET", complaintsPath + u"/gone"_s).reply(200, R"({"found":false,"header":{"id":"gone"}})");
    // Puts the router on the complaint's own address first, so that the change to the queue's
    // address after the click can be seen. The page itself is shown directly, not by the router.
    router->go(u"/admin/complaints/gone"_s);
    ComplaintDetailScreen& page = openDetail(u"gone"_s);
    EXPECT_EQ(emptyTitle(shownByKey(&page, u"async_empty"_s)), u"Ticket not found or access denied"_s);
    click(findByKey(&page, u"complaint-detail-back"_s));
    EXPECT_TRUE(waitUntil([&] { return router->currentState().location == u"/admin/complaints"_s; }));
}
