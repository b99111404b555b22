/*
 * Drives the bug report screen through its real widgets against a fake backend, covering the form,
 * its attachments, the user's own list and the detail dialog with its notes. The usual path is to
 * register replies, call open() to sign a merchant in and show the screen, act on widgets found by
 * key, then wait until the expected request is recorded or the sending flag drops. The fixture's
 * backend, platform and version gate are shared state, so replies must be in place before the step
 * that triggers their request. Widget keys and visible texts are part of what is checked, so
 * changing either on the screen means changing it here.
 */
#include "features/feedback/presentation/screens/bug_report_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/screens/bug_report_detail_dialog.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "feedback_screen_fixture.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/png_bytes.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"

#include <gmock/gmock.h>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// Listing and submitting use the same path and differ only in the HTTP method, so request counts
// must name GET or POST.
inline const QString reportsPath = u"/api/v1/feedback/bug-reports"_s;

// Builds one report as the backend would send it. The keys of extra, which must be a JSON object,
// are laid over the defaults: passing official_response adds that field, while passing status
// would replace "investigating". The result is bytes, ready to be joined into a larger reply.
QByteArray reportRow(const char* id, const char* extra = "{}") {
    Json row{{"id", id},
             {"title", std::string("Labels do not print ") + id},
             {"description", "The 4x6 label prints blank on the thermal printer"},
             {"severity", "high"},
             {"status", "investigating"},
             {"section_slug", "finance_wallet"},
             {"section_name_ar", "المالية والتسويات"},
             {"created_at", "2026-12-01T10:00:00"}};
    // Kept in a named variable because items() only refers to the object it walks; a temporary
    // parsed in the loop header could be gone before the first pass.
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return QByteArray::fromStdString(row.dump());
}

class BugReportScreenTest : public FeedbackScreenTest {
protected:
    ScopedFakePlatform platform;
    // Holds back the installed version until opened, which lets a test act while the technical
    // context is still being collected.
    test::Gate versionGate;

    // With versionArrives false the version read stays suspended until the test opens the gate
    // itself. With withList false the list reply is left to the test. Replies and sign-in come
    // before the screen is built, so its first requests already find them.
    BugReportScreen& open(bool versionArrives = true, bool withList = true) {
        if (withList) backend.on("GET", reportsPath).reply(200, "{\"data\":[" + reportRow("b1") + "]}");
        signInAs(branchUser(UserRole::merchant));
        if (versionArrives) versionGate.open();
        // The capture is needed only to reach the gate; after resuming, the coroutine returns
        // constants and reads nothing from the closure.
        auto read = [this]() -> QCoro::Task<InstalledAppVersion> {
            co_await versionGate;
            co_return InstalledAppVersion{u"2.4.1"_s, u"57"_s};
        };
        return show(new BugReportScreen(read), {1280, 1000});
    }
    // Every text is padded with spaces on purpose, so that a comparison with the sent body also
    // proves trimming: "  Labels blank  " must go out as "Labels blank".
    void fill(BugReportScreen& screen) {
        findByKey<QLineEdit>(&screen, u"bug_report_summary"_s)->setText(u"  Labels blank  "_s);
        findByKey<ChunkedTextEdit>(&screen, u"bug_report_description"_s)->setPlainText(u" The label prints blank "_s);
        findByKey<ChunkedTextEdit>(&screen, u"bug_report_steps"_s)->setPlainText(u" Print one "_s);
    }
    QList<RecordedRequest> sent() const { return backend.requestsTo("POST", reportsPath); }
    // The index must be below sent().size(), so callers first wait for the request to be recorded.
    Json contextOf(int index) const { return jsonOf(sent()[index].body)["technical_context"]; }
};

}  // namespace

// Sends three reports from one screen: before the context has arrived, after it has arrived, and
// with the switch off. The expected contexts are {}, the full collected object, and {} again.
TEST_F(BugReportScreenTest, TheContextIsCollectedOnceAndOnlySentWhileTheSwitchIsOn) {
    backend.on("POST", reportsPath).reply(201, R"({"data":{"id":"b9"}})");
    auto& screen = open(false);
    fill(screen);
    click(findByKey<AppButton>(&screen, u"bug_report_submit"_s));
    // The request is recorded before its reply has been handled, so the wait also covers
    // isSending(); the form accepts no input until that drops.
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 1 && !screen.isSending(); }));
    EXPECT_THAT(contextOf(0), JsonIs("{}")) << "a report sent before the context arrived carries none";

    versionGate.open();
    ASSERT_TRUE(waitUntil([&] { return !screen.technicalContext().isEmpty(); }));
    const Json collected = TechnicalContextCollector::toJson(screen.technicalContext());
    EXPECT_EQ(collected["app_version"], "2.4.1");
    EXPECT_EQ(collected["build_number"], "57");
    // A successful submit moves to the list tab and empties the form, so each further round goes
    // back to tab 0 and fills it again.
    screen.selectTab(0);
    EXPECT_NE(shownByKey(&screen, u"bug_report_context_tag"_s), nullptr);
    fill(screen);
    click(findByKey<AppButton>(&screen, u"bug_report_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 2 && !screen.isSending(); }));
    EXPECT_EQ(contextOf(1), collected);

    screen.selectTab(0);
    findByKey<QCheckBox>(&screen, u"bug_report_diagnostics"_s)->setChecked(false);
    // Uses plain findChild because absence is the expected result, and searches inside the context
    // box, which itself stays in place.
    EXPECT_EQ(findByKey<QWidget>(&screen, u"bug_report_context"_s)->findChild<QWidget*>(u"bug_report_context_tag"_s), nullptr);
    fill(screen);
    click(findByKey<AppButton>(&screen, u"bug_report_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 3 && !screen.isSending(); }));
    EXPECT_THAT(contextOf(2), JsonIs("{}"));
}

TEST_F(BugReportScreenTest, TheFormTakesNoInputWhileSendingAndEmptiesOnSuccess) {
    // Keeps the reply back so that the sending state lasts long enough to be inspected.
    ReplyGate held;
    backend.on("POST", reportsPath).reply(FakeReply(201, R"({"data":{"id":"b9"}})").heldBy(held));
    auto& screen = open();
    click(findByKey<AppButton>(&screen, u"bug_report_submit"_s));
    // There is no event to wait for when nothing should happen, so the loop runs briefly to give a
    // wrongly sent request time to show up.
    QTest::qWait(30);
    EXPECT_TRUE(sent().isEmpty()) << "an empty form is not sent";
    EXPECT_EQ(findByKey<QLabel>(&screen, u"bug_report_summary_error"_s)->text(), u"Please enter a clear issue summary."_s);

    fill(screen);
    click(findByKey<FeedbackChip>(&screen, u"bug_report_severity_critical"_s));
    click(findByKey<AppButton>(&screen, u"bug_report_submit"_s));
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 1; }));
    EXPECT_TRUE(screen.isSending());
    auto* submit = findByKey<AppButton>(&screen, u"bug_report_submit"_s);
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_EQ(submit->text(), u"Submitting Report..."_s);
    for (const char* key : {"bug_report_summary", "bug_report_description", "bug_report_diagnostics", "bug_report_attach"})
        EXPECT_FALSE(findByKey<QWidget>(&screen, QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(findByKey<FeedbackChip>(&screen, u"bug_report_tab_mine"_s)->isEnabled()) << "the tabs stay usable";

    held.release();
    ASSERT_TRUE(waitUntil([&] { return !screen.isSending(); }));
    Json body = jsonOf(sent()[0].body);
    EXPECT_EQ(body["technical_context"]["app_version"], "2.4.1");
    // The context is checked by one field and then removed, leaving the rest to be compared with a
    // single literal. The test never picks a section, so "shipments" is the form's default, while
    // "critical" comes from the chip clicked above.
    body.erase("technical_context");
    EXPECT_THAT(body, JsonIs(R"({"title":"Labels blank","description":"The label prints blank",
                                 "steps_to_reproduce":"Print one","severity":"critical","section_slug":"shipments"})"));
    EXPECT_EQ(screen.tab(), 1);
    EXPECT_TRUE(findByKey<QLineEdit>(&screen, u"bug_report_summary"_s)->text().isEmpty());
    EXPECT_TRUE(findByKey<ChunkedTextEdit>(&screen, u"bug_report_steps"_s)->toPlainText().isEmpty());
    EXPECT_TRUE(findByKey<QWidget>(&screen, u"bug_report_summary"_s)->isEnabled());
    EXPECT_TRUE(findByKey<FeedbackChip>(&screen, u"bug_report_severity_critical"_s)->isSelected()) << "severity is kept";
    EXPECT_EQ(lastSnack(), u"Issue report submitted. Track investigation and resolution status under My Reports."_s);
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", reportsPath).size() == 2; })) << "the list reloads";
}

// Runs the files in order against one screen, so the count builds up: capture.WEBP makes 1,
// renamed.jpg is refused, two to five bring it to 5, and six.png meets the limit.
TEST_F(BugReportScreenTest, AttachmentsAreCheckedByTheirBytes) {
    QTemporaryDir files;
    auto& screen = open();
    const QByteArray png = pngBytes(Qt::blue, {4, 4});
    // The length is given because the header contains zero bytes; without it the array would end
    // after the first 5 of its 16 bytes.
    const QByteArray webp = QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(32, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
        // Empty means the file must be refused; only then is the snack text compared. The
        // renamed.jpg case has an allowed extension but GIF content, so it passes only if the
        // bytes decide.
        const char* type;
        const char* snack;
    };
    const std::vector<Case> cases{
        {"capture.WEBP", webp, "image/webp", ""},
        {"renamed.jpg", QByteArray("GIF87a") + QByteArray(20, '\0'), "",
         "Unsupported file type. Allowed formats: JPG, PNG, WEBP images and PDF files."},
        {"two.png", png, "image/png", ""},        {"three.png", png, "image/png", ""},
        {"four.png", png, "image/png", ""},       {"five.png", png, "image/png", ""},
        {"six.png", png, "", "Maximum 5 attachments per report."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing flushes the buffered bytes to disk before the screen reads the file.
        file.close();
        platform.fileSelection().setOpenFile(path);
        const qsizetype held = screen.attachments().size();
        waitForTask(screen.pickAttachment());
        if (*c.type) {
            // Asserted rather than expected, because last() on an empty list is invalid.
            ASSERT_EQ(screen.attachments().size(), held + 1);
            EXPECT_EQ(screen.attachments().last().contentType, QString::fromLatin1(c.type));
        } else {
            EXPECT_EQ(screen.attachments().size(), held);
            EXPECT_EQ(lastSnack(), QString::fromUtf8(c.snack));
        }
    }
    // This file is never written, so picking it has to fail on reading. One attachment is removed
    // first, taking 5 down to 4, so that the limit cannot be the reason for the refusal.
    platform.fileSelection().setOpenFile(files.filePath(u"gone.png"_s));
    click(shownByKey(&screen, u"bug_report_attachment_0_remove"_s));
    waitForTask(screen.pickAttachment());
    EXPECT_THAT(lastSnack().toStdString(), testing::StartsWith("Failed to attach screenshot: "));
    EXPECT_EQ(screen.attachments().size(), 4);
}

TEST_F(BugReportScreenTest, TheOwnListAndTheDetailsWithTheirNotes) {
    // Only the detail reply carries an official response. The list row lacks it, which is why the
    // card shows no response box while the dialog does.
    backend.on("GET", u"/api/v1/feedback/bug-reports/b1"_s)
        .reply(200, "{\"data\":{\"bug_report\":" + reportRow("b1", R"({"official_response":"Fixed in 2.5"})") +
                        ",\"messages\":[]}}");
    backend.on("POST", u"/api/v1/feedback/bug-reports/b1/messages"_s).reply(201, R"({"data":{}})");
    auto& screen = open();
    screen.selectTab(1);
    auto* card = shownByKey(&screen, u"bug_report_row_b1"_s);
    ASSERT_NE(card, nullptr);
    // The row holds just a slug and an Arabic section name, so the English module name is not
    // copied from the reply. The date is cut from 2026-12-01T10:00:00 to its day.
    EXPECT_EQ(findByKey<ThemedText>(card, u"bug_report_row_meta"_s)->text(), u"Module: Finance & Settlements • Reported: 2026/12/01"_s);
    EXPECT_EQ(card->findChild<QWidget*>(u"bug_report_row_response"_s), nullptr) << "no response, no box";

    click(findByKey<AppButton>(card, u"bug_report_row_details_b1"_s));
    auto* dialog = shownByKey<BugReportDetailDialog>(screen.window(), u"bug_report_detail"_s);
    ASSERT_NE(dialog, nullptr);
    shownByKey(dialog, u"bug_report_detail_invite"_s);
    EXPECT_NE(dialog->findChild<QWidget*>(u"bug_report_detail_response"_s), nullptr);
    // The first note is three characters long but one after trimming, and must not be sent; "ok"
    // has two and must. Exactly one POST is therefore expected after both clicks.
    for (const QString& note : {u" x "_s, u"ok"_s}) {
        dialog->noteBox()->setPlainText(note);
        click(dialog->sendButton());
        QTest::qWait(30);
    }
    const QString messages = u"/api/v1/feedback/bug-reports/b1/messages"_s;
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", messages).size() == 1 && !dialog->isSending(); }));
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", messages)[0].body), JsonIs(R"({"body":"ok"})"));
    EXPECT_TRUE(waitUntil([&] { return dialog->noteBox()->toPlainText().isEmpty(); }));
    // One GET loads the dialog and the second follows the sent note, refreshing the conversation.
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/feedback/bug-reports/b1"_s).size() == 2; }));
    click(findByKey<AppButton>(screen.window(), u"bug_report_detail_close"_s));
}

TEST_F(BugReportScreenTest, TheConversationTintsTheTeamAndAFailedNoteStaysInItsBox) {
    backend.on("GET", u"/api/v1/feedback/bug-reports/b1"_s)
        .reply(200, "{\"data\":{\"bug_report\":" + reportRow("b1") +
                        R"(,"messages":[{"author_name":"Nour","body":"Still blank today"},
                                        {"author_name":"Tarvo Support","is_staff":true,"body":"Looking at it"}]}})");
    backend.on("POST", u"/api/v1/feedback/bug-reports/b1/messages"_s).reply(500, R"({"message":"down"})");
    auto& screen = open();
    auto* dialog = new BugReportDetailDialog(u"b1"_s);
    // The dialog is created without a parent, so the test owns it and this holder deletes it on
    // every exit, including a failed assertion.
    std::unique_ptr<QWidget> holder(dialog);
    dialog->resize(560, 600);
    dialog->show();
    ASSERT_NE(shownByKey(dialog, u"bug_report_message_staff"_s), nullptr);
    // The reply has two messages, and the staff one is found under its own key, leaving one here.
    // Nour's entry has no is_staff field and counts as not staff.
    EXPECT_EQ(dialog->findChildren<QWidget*>(u"bug_report_message"_s).size(), 1);
    EXPECT_EQ(dialog->findChild<QWidget*>(u"bug_report_detail_invite"_s), nullptr);
    EXPECT_EQ(dialog->findChild<QWidget*>(u"bug_report_detail_response"_s), nullptr);
    dialog->noteBox()->setPlainText(u"  It prints now  "_s);
    click(dialog->sendButton());
    // The dialog is its own top-level window, so its toasts are looked up there. An empty string
    // stands for no toast yet, which lets the wait below poll it.
    const auto snack = [&] {
        const QList<SnackbarToast*> toasts = dialog->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    };
    ASSERT_TRUE(waitUntil([&] { return !dialog->isSending() && !snack().isEmpty(); }));
    EXPECT_THAT(snack().toStdString(), testing::StartsWith("Failed to send message: "));
    // The text keeps even its outer spaces: trimming applies to what is sent, not to the box, so a
    // failed note can be sent again as typed.
    EXPECT_EQ(dialog->noteBox()->toPlainText(), u"  It prints now  "_s);
    EXPECT_TRUE(dialog->sendButton()->isEnabled());
    (void)screen;
}

TEST_F(BugReportScreenTest, AFailedListOffersARetryAndAnEmptyOneTheForm) {
    // The replies are used in turn: the first load fails, and the retry gets an empty list. The
    // screen is opened without the default list reply, which would be registered for the same
    // path.
    backend.on("GET", reportsPath).reply(503, R"({"message":"asleep"})").reply(200, R"({"data":[]})");
    auto& screen = open(true, false);
    screen.selectTab(1);
    auto* list = findByKey<QWidget>(&screen, u"bug_report_list"_s);
    ASSERT_NE(shownByKey(list, u"app_error_retry"_s), nullptr);
    EXPECT_EQ(errorTitle(list), u"Failed to load your reports"_s);
    click(findByKey<QWidget>(list, u"app_error_retry"_s));
    ASSERT_NE(shownByKey(list, u"app_empty_action"_s), nullptr);
    EXPECT_EQ(emptyTitle(list), u"No issue reports submitted yet"_s);
    click(findByKey<QWidget>(list, u"app_empty_action"_s));
    EXPECT_EQ(screen.tab(), 0);
}

TEST_F(BugReportScreenTest, GalleryImages) {
    // The screen is opened inside the builder, so each call gets a new one. As a result open()
    // runs several times in this test and opens the same version gate again.
    galleryOf(u"bug_report_screen"_s, [&]() -> QWidget* {
        auto& screen = open();
        // Waits for the context so that the picture includes its tags rather than a half-loaded
        // form.
        waitUntil([&] { return !screen.technicalContext().isEmpty(); });
        shownByKey(&screen, u"bug_report_context_tag"_s);
        return &screen;
    });
    galleryOf(u"bug_report_screen_mine"_s, [&]() -> QWidget* {
        auto& screen = open();
        screen.selectTab(1);
        shownByKey(&screen, u"bug_report_row_b1"_s);
        return &screen;
    });
}
