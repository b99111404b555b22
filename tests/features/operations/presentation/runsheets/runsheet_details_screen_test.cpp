/*
 * Checks the runsheet details screen against a scripted backend: which actions a status offers,
 * how loading and reloading behave, and how the dialogs for removal, reasons and printing end. A
 * test first queues replies per route and sets its overrides, then builds the screen, mostly
 * through open(), and drives it by clicking widgets found by object name. Results are read back
 * from the widgets, the last snack message and the requests the backend recorded. Replies on a
 * route are queued in order, so a second reply stands for a retry or a reload. The delivery
 * figures are tested apart, without a screen.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/operations/presentation/runsheets/runsheet_detail_figures.h"
#include "features/operations/presentation/runsheets/runsheet_details_screen.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// The status is spliced into JSON text as it is, so it must need no escaping. The temporary string
// behind c_str() lives until the whole return expression is done, long enough for runsheetRow to
// read it.
QByteArray runsheetAnswer(const char* status, qint64 id = 7) {
    return jsonBytes(Json{{"data", runsheetRow(id, (std::string(R"({"status":")") + status + R"("})").c_str())}});
}

// Starting from Json::array() matters for no rows: the answer is then "data":[] and not
// "data":null.
QByteArray shipmentsAnswer(const QList<Json>& rows) {
    Json list = Json::array();
    for (const Json& row : rows) list.push_back(row);
    return jsonBytes(Json{{"data", list}});
}

// The amount is set after parsing, and its default of 100 gives money even to shipments whose
// status must not count as collected.
Shipment withStatus(const char* status, double amount = 100) {
    Shipment shipment = Shipment::fromJson(shipmentRow(u"x"_s, (std::string(R"({"status":")") + status + R"("})").c_str()));
    shipment.amountToCollect = amount;
    return shipment;
}

// Both pointers stay null until open() or the test itself assigns them, so actionKeys() may only
// be called once a screen is placed.
class RunsheetDetailsTest : public RunsheetScreenTest {
protected:
    RunsheetDetailsScreen* screen = nullptr;
    FakeRoute* details = nullptr;

    // Runsheet `id` in that status with two shipments, then in the `later` statuses on its next reads.
    void open(const char* status, qint64 id = 7, std::initializer_list<const char*> later = {}) {
        const QString path = u"/api/v1/runsheets/"_s + QString::number(id);
        details = &backend.on("GET", path);
        details->reply(200, runsheetAnswer(status, id));
        // Queued behind the first answer, so a reload after an action can find the runsheet in
        // another status.
        for (const char* next : later) details->reply(200, runsheetAnswer(next, id));
        // One delivered and one undelivered shipment; tests rely on there being exactly two rows
        // and on the id s2.
        backend.on("GET", u"/api/v1/shipments"_s)
            .reply(200, shipmentsAnswer({shipmentRow(u"s1"_s, R"({"status":"delivered","amount_to_collect":150})"),
                                         shipmentRow(u"s2"_s, R"({"status":"out_for_delivery","city":"Giza"})")}));
        backend.on("GET", path + u"/return-items"_s).reply(200, R"({"data":[]})");
        // Tests that need extraOverrides or courierDirectory fill them before calling open(),
        // because the scope is opened here.
        openScope();
        screen = place(new RunsheetDetailsScreen(id));
        // The action bar is the sign that the load succeeded, so open() can't be used for a
        // failing load. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"runsheet-actions"_s) != nullptr; }));
        QCoreApplication::processEvents();
    }
    // Names come in child order, so comparing the list checks the order of the buttons as well as
    // which ones exist.
    QStringList actionKeys() const {
        QStringList keys;
        for (AppButton* button : findByKey<QWidget>(screen, u"runsheet-actions"_s)->findChildren<AppButton*>())
            keys << button->objectName();
        return keys;
    }
    // Tied to runsheet 7, the default id of open(); it tells nothing about a test that opens
    // another id.
    int detailReads() const { return int(backend.requestsTo("GET", u"/api/v1/runsheets/7"_s).size()); }
};

}  // namespace

TEST(RunsheetDetailFigures, PartialDeliveriesCountAsDeliveredWithTheirWholeCashAndTheRestIsMissing) {
    EXPECT_EQ(RunsheetDetailFigures::of({}), RunsheetDetailFigures{});
    const RunsheetDetailFigures figures = RunsheetDetailFigures::of(
        {withStatus("delivered", 100), withStatus("partial_delivered", 250), withStatus("returned"),
         withStatus("return_in_warehouse"), withStatus("returned_to_merchant"), withStatus("out_for_delivery"),
         withStatus("rescheduled"), withStatus("in_warehouse")});
    // Delivered is 2 (delivered and partial_delivered) and their cash is 100 + 250 = 350. The
    // three return statuses make 3 returned, and the remaining three statuses make 3 missing, so 2
    // + 3 + 3 = 8. The other six shipments carry 100 each, so counting any of them would raise the
    // collected sum.
    EXPECT_EQ(figures, (RunsheetDetailFigures{.shipments = 8, .delivered = 2, .returned = 3, .missing = 3, .collected = 350}));
}

TEST_F(RunsheetDetailsTest, TheActionsFollowTheStatusAndOnlyARunsheetAtTheHubHasRemovableRows) {
    // The actions are listed from first to last button. Only "created" has removable rows and only
    // "returns_receiving" shows the receiving section.
    const struct {
        const char* status;
        QStringList actions;
        bool removable;
        bool returns;
    } cases[] = {
        {"created", {u"runsheet-print"_s, u"runsheet-append"_s, u"runsheet-activate"_s}, true, false},
        {"active", {u"runsheet-print"_s, u"runsheet-settle"_s, u"runsheet-cancel-dispatch"_s}, false, false},
        {"accounting_review", {u"runsheet-print"_s}, false, false},
        {"returns_receiving", {u"runsheet-print"_s, u"runsheet-complete-returns"_s, u"runsheet-reopen"_s}, false, true},
        {"closed", {u"runsheet-print"_s, u"runsheet-reopen"_s}, false, false},
    };
    // Raised before each use, so the cases run as runsheets 21 to 25. Separate ids give each case
    // its own detail route, with no replies shared between statuses.
    qint64 id = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        open(c.status, ++id);
        EXPECT_EQ(actionKeys(), c.actions);
        // Two is the number of shipments open() serves, one remove button per row.
        EXPECT_EQ(screen->findChildren<QWidget*>(u"runsheet-shipment-remove"_s).size(), c.removable ? 2 : 0);
        EXPECT_EQ(screen->findChild<QWidget*>(u"return-receiving-section"_s) != nullptr, c.returns);
    }
}

TEST_F(RunsheetDetailsTest, AFailedLoadNamesWhatFailedAndTheRetryReadsAgain) {
    // The routes are set up by hand because open() expects the first load to succeed. The first
    // read fails and the second, caused by the retry, gets the runsheet.
    backend.on("GET", u"/api/v1/runsheets/7"_s).reply(500, R"({"message":"down"})").reply(200, runsheetAnswer("created"));
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, shipmentsAnswer({}));
    openScope();
    screen = place(new RunsheetDetailsScreen(7));
    ASSERT_TRUE(waitUntil([&] {
        QWidget* error = screen->findChild<QWidget*>(u"async_error"_s);
        return error && error->isVisible();
    }));
    // Several retry buttons may exist under the same name, some of them in hidden views, so only
    // visible ones are clicked.
    for (QWidget* retry : screen->findChildren<QWidget*>(u"app_error_retry"_s))
        if (retry->isVisible()) click(retry);
    // The shipment list was answered empty, so this label shows that the retry got through to the
    // loaded view.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"runsheet-no-shipments"_s) != nullptr; }));
    EXPECT_EQ(findByKey<QLabel>(screen, u"runsheet-no-shipments"_s)->text(), u"No shipments on this runsheet"_s);
}

TEST_F(RunsheetDetailsTest, AFailedHandOverIsShownAndItsButtonIsBusyWhileItRuns) {
    // Holds back the 422 reply so that the busy state can be observed before the request ends.
    ReplyGate gate;
    backend.on("POST", u"/api/v1/runsheets/7/activate"_s)
        .reply(FakeReply(422, R"({"message":"courier off duty"})").heldBy(gate))
        .reply(200, R"({"data":{}})");
    // The second status is for the reload after the successful attempt, which must turn the
    // actions into those of an active runsheet.
    open("created", 7, {"active"});
    const int reads = detailReads();
    auto* activate = findByKey<AppButton>(screen, u"runsheet-activate"_s);
    click(activate);
    // The second click falls while the first request is pending and must not send another; the
    // single entry in writes() below proves it.
    click(activate);
    ASSERT_TRUE(backend.waitForRequest(backend.requests().size() + 1));
    EXPECT_TRUE(activate->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"courier off duty"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(writes(), QStringList{u"POST /api/v1/runsheets/7/activate"_s});
    EXPECT_EQ(detailReads(), reads);  // nothing reloads after a failure

    // The same button works again after the failure. This attempt gets the 200 reply, and the
    // settle button can appear only once the runsheet has been read again as active.
    click(activate);
    ASSERT_TRUE(waitUntil([&] { return actionKeys().contains(u"runsheet-settle"_s); }));
    EXPECT_GT(detailReads(), reads);
}

TEST_F(RunsheetDetailsTest, ARemovalAsksFirstAndSendsTheReasonAsTyped) {
    backend.on("POST", u"/api/v1/runsheets/7/remove"_s).reply(200, R"({"data":{}})");
    open("created");
    // Every row names its remove button alike, so the row is looked up first and the button inside
    // it.
    click(findByKey<QWidget>(findByKey<QWidget>(screen, u"runsheet-shipment-s2"_s), u"runsheet-shipment-remove"_s));
    AppDialog* asked = dialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(findByKey<QLabel>(asked, u"runsheet-remove-text"_s)->text(),
              u"Shipment AWB-s2 will return to the warehouse."_s);
    click(asked, u"runsheet-remove-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !asked->isVisible(); }));
    // Cancelling must leave the backend untouched, which is checked before the dialog is opened a
    // second time.
    EXPECT_TRUE(writes().isEmpty());

    click(findByKey<QWidget>(findByKey<QWidget>(screen, u"runsheet-shipment-s2"_s), u"runsheet-shipment-remove"_s));
    asked = dialog();
    ASSERT_NE(asked, nullptr);
    typeText(findByKey<QPlainTextEdit>(asked, u"runsheet-remove-reason"_s), u" wrong hub "_s);
    click(asked, u"runsheet-remove-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Shipment removed from the runsheet"_s; }));
    // The outer spaces of " wrong hub " are kept in the notes, unlike the reason dialogs, which
    // trim their text before sending.
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/7/remove"_s), JsonIs(R"({"shipment_ids":["s2"],"notes":" wrong hub "})"));
}

TEST_F(RunsheetDetailsTest, EachReasonDialogChecksItsTextSendsItAndSaysHowItEnded) {
    // The ids in these three routes must match the order of the cases below, which are numbered
    // from 31.
    backend.on("POST", u"/api/v1/runsheets/31/reopen"_s).reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/runsheets/32/returns"_s).reply(422, R"({"message":"still scanning"})").reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/runsheets/33/cancel"_s).reply(200, R"({"data":{}})");
    // Length is judged after trimming: "  abc  " has seven characters but only three count, so
    // reopening refuses it, while " typo " passes with four and is sent as "typo". Completing
    // returns accepts an empty note. Cancelling a dispatch refuses " sick ", accepts " sick day "
    // and sends the trimmed text as both reason and notes.
    const struct {
        const char* status;
        QString button;
        QString key;
        QString refused;       // typed text that is refused (none: every text is sent)
        QString refusal;
        QString sent;          // typed text that is sent
        const char* body;
        bool failsFirst;
        QString done;
    } cases[] = {
        {"closed", u"runsheet-reopen"_s, u"runsheet-reopen"_s, u"  abc  "_s,
         u"اكتب سبب إعادة فتح الشيت بوضوح (4 أحرف على الأقل)"_s, u" typo "_s, R"({"reason":"typo"})", false,
         u"الشيت اتفتح تاني والتسوية اتلغت علشان تراجعها"_s},
        {"returns_receiving", u"runsheet-complete-returns"_s, u"runsheet-complete-returns"_s, {}, {}, {},
         R"({"notes":""})", true, u"شيت المرتجعات اتقفل"_s},
        {"active", u"runsheet-cancel-dispatch"_s, u"runsheet-cancel-dispatch"_s, u" sick "_s,
         u"اكتب سبب واضح للإلغاء"_s, u" sick day "_s, R"({"reason":"sick day","notes":"sick day"})", false,
         u"اتلغى إرسال الشيت للمندوب"_s},
    };
    qint64 id = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        open(c.status, ++id);
        click(screen, c.button);
        // A QPointer turns null if the dialog is deleted, so the wait for its end can accept
        // either a hidden or a destroyed dialog.
        QPointer<AppDialog> asked = dialog();
        ASSERT_NE(asked, nullptr);
        auto* text = findByKey<QPlainTextEdit>(asked, c.key + u"-text"_s);
        // Writes pile up over the cases because they share one backend, so a refusal is checked
        // against the count at this point, not against zero.
        const qsizetype before = writes().size();
        if (!c.refused.isEmpty()) {
            typeText(text, c.refused);
            click(asked, c.key + u"-confirm"_s);
            EXPECT_EQ(lastSnack(), c.refusal);
            EXPECT_EQ(writes().size(), before);
        }
        // Replacing is needed because the refused text is still in the field.
        typeText(text, c.sent, Typing::replace);
        // After a refusal by the server the dialog stays open, and the next confirm sends again
        // without retyping.
        if (c.failsFirst) {
            click(asked, c.key + u"-confirm"_s);
            ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"still scanning"_s; })) << lastSnack().toStdString();
            EXPECT_TRUE(asked->isVisible());
        }
        click(asked, c.key + u"-confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return !asked || !asked->isVisible(); }));
        // Collects the POSTs of the whole test; the last one belongs to the current case. Reads
        // are left out, since a reload may follow the action.
        QList<RecordedRequest> posts;
        for (const RecordedRequest& request : backend.requests())
            if (request.method == "POST") posts << request;
        ASSERT_FALSE(posts.isEmpty());
        EXPECT_THAT(jsonOf(posts.last().body), JsonIs(c.body));
        // The closing texts differ between the cases, so a message left from an earlier one can't
        // satisfy this wait.
        EXPECT_TRUE(waitUntil([&] { return lastSnack() == c.done; })) << lastSnack().toStdString();
    }
}

TEST_F(RunsheetDetailsTest, PrintingOpensOnTheSavedDesignWithAmountsAndAFailedPrintSaysWhy) {
    // The co_return is never reached, but it makes the lambda a coroutine. The exception is thus
    // stored in the task and surfaces when it is awaited, not when the provider is called.
    extraOverrides.push_back(awbConfigProvider.overrideWith([](Ref&) -> QCoro::Task<std::optional<AwbConfig>> {
        throw std::runtime_error("labels unreadable");
        co_return std::nullopt;
    }));
    open("active");
    // The first round changes the layout and the address box, then dismisses the dialog. The
    // second round finds the defaults again, so those choices are not carried over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(screen, u"runsheet-print"_s);
        AppDialog* asked = dialog();
        ASSERT_NE(asked, nullptr);
        auto* layout = findByKey<QComboBox>(asked, u"runsheet-print-template"_s);
        EXPECT_EQ(itemTexts(layout), (QStringList{u"التصميم المحفوظ"_s, u"شيت بيانات"_s, u"تفصيلي"_s, u"مختصر"_s, u"حسابات"_s}));
        EXPECT_EQ(layout->currentIndex(), 0);
        EXPECT_TRUE(findByKey<QCheckBox>(asked, u"runsheet-print-amounts"_s)->isChecked());
        EXPECT_FALSE(findByKey<QCheckBox>(asked, u"runsheet-print-addresses"_s)->isChecked());
        layout->setCurrentIndex(3);
        findByKey<QCheckBox>(asked, u"runsheet-print-addresses"_s)->setChecked(true);
        click(asked, u"runsheet-print-confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"labels unreadable"_s; })) << lastSnack().toStdString();
        EXPECT_TRUE(asked->isVisible());
        asked->dismiss();
        ASSERT_TRUE(waitUntil([&] { return !asked->isVisible(); }));
    }
}

TEST_F(RunsheetDetailsTest, APrintShowsTheRunsheetsDocumentAndTheDialogClosesWithIt) {
    // A null config stands for no saved label settings, and printing must still go through.
    extraOverrides.push_back(awbConfigProvider.overrideWithValue(std::nullopt));
    courierDirectory = {*CourierProfileSummary::fromJson(Json{{"id", "c1"}, {"full_name", "Hany"}})};
    open("active");
    // The directory is loaded before printing, so the document is not built while the couriers are
    // still being read.
    waitForTask(rootContainer().read(courierDirectoryProvider.future()));
    click(screen, u"runsheet-print"_s);
    QPointer<AppDialog> asked = dialog();
    ASSERT_NE(asked, nullptr);
    click(asked, u"runsheet-print-confirm"_s);
    PrintPreviewScaffold* preview = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (preview = window->findChild<PrintPreviewScaffold*>()) != nullptr; }));
    // The print dialog stays open beneath the preview and goes away only after the preview page is
    // closed.
    EXPECT_TRUE(asked->isVisible());
    FullScreenPage::closeContaining(preview);
    ASSERT_TRUE(waitUntil([&] { return !asked || !asked->isVisible(); }));
}

TEST_F(RunsheetDetailsTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before open(), so the screen is built under the look being
        // pictured. The language object lasts for one round of the loop.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open("created");
        EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"runsheet_details_"_s + QString::fromLatin1(look.name))));
    }
    // Theme and layout direction belong to the whole application, so they are put back for the
    // tests that run later in this process.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
