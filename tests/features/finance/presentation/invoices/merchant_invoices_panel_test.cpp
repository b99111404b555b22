/*
 * Tests a panel that lists one merchant's statements, releases a payout and exports a statement,
 * along with the function that derives a payout state from a statement's JSON. The panel tests
 * script the backend, open the panel for a merchant, press buttons found by key, and then check
 * the requests sent, the toast and the card's state. Where something must be seen while a request
 * is still out, a ReplyGate holds the answer until the test releases it. Exports go to a fake
 * service that records what it was handed, except in the PDF test, which follows the export
 * through to a file on disk.
 */
#include "core/localization/app_currency.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/merchant_invoices_panel.h"
#include "support/dialog_helpers.h"
#include "support/fake_file_selection.h"
#include "support/fake_report_export_service.h"
#include "support/json_assertions.h"
#include "support/rendered_pdf.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPlainTextEdit>

#include <stdexcept>

using namespace tarvo;

namespace {

const QString panelStatementsPath = u"/api/v1/invoices"_s;
// Both paths name i2, the statement that is confirmed but not yet released, so the release and
// export tests work on that one.
const QString panelReleasePath = u"/api/v1/invoices/i2/payout"_s;
const QString panelItemsPath = u"/api/v1/invoices/i2"_s;

// Two of the merchant's statements still to be paid out (i2 confirmed, i4 waiting), one released, and
// another merchant's.
const QByteArray panelStatements = R"({"data":[
    {"id":"i1","invoice_number":"INV-1","merchant_id":"m1","period_start":"2025-03-01","period_end":"2025-03-31",
     "net_payout":1200,"payout_released_at":"2025-04-02T10:00:00"},
    {"id":"i2","invoice_number":"INV-2","merchant_id":"m1","period_start":"2025-02-01","period_end":"2025-02-28",
     "net_payout":"300","merchant_confirmed_at":"2025-03-02T10:00:00"},
    {"id":"i3","merchant_id":"m2","net_payout":50},
    {"id":"i4","merchant_id":"m1","net_payout":"n/a"}]})";

// The same list once i2's payout went out.
const QByteArray panelStatementsAfterRelease = R"({"data":[
    {"id":"i1","invoice_number":"INV-1","merchant_id":"m1","payout_released_at":"2025-04-02T10:00:00"},
    {"id":"i2","invoice_number":"INV-2","merchant_id":"m1","merchant_confirmed_at":"2025-03-02T10:00:00",
     "payout_released_at":"2025-04-05T10:00:00"},
    {"id":"i4","merchant_id":"m1","net_payout":75}]})";

// The items add up to the statement's own net payout, 200 + 100 = 300. The body carries no
// invoice_number, which lets a test tell the list's row from this answer.
const QByteArray panelItems = R"({"data":{"id":"i2","items":[{"tracking_number":"TRV-1","net_payout":200},
                                                       {"tracking_number":"TRV-2","net_payout":100}]}})";

class MerchantInvoicesPanelTest : public MoneyScreenTest {
protected:
    // Shared with the provider override, so a test can still read the recorded exports after the
    // panel that made them is gone.
    std::shared_ptr<FakeReportExportService> exports = std::make_shared<FakeReportExportService>();

    // The override is handed over at sign-in, before the panel opens, so that the panel finds the
    // fake when it exports. With fakeExports left false nothing is replaced.
    MerchantInvoicesPanel* showPanel(const QString& merchantId, bool fakeExports = false) {
        std::vector<ProviderOverride> overrides;
        if (fakeExports)
            overrides.push_back(
                reportExportServiceProvider.overrideWithValue(std::static_pointer_cast<ReportExportService>(exports)));
        signIn(moneyProfile(UserRole::finance), std::move(overrides));
        return open<MerchantInvoicesPanel>(merchantId);
    }
    // Polls until the button exists and is visible, since the cards appear only after the list has
    // been read. When the wait runs out it returns what the last poll found, which is null or a
    // button that is still hidden.
    AppButton* shownButton(const QString& key) {
        AppButton* found = nullptr;
        waitUntil([&] {
            found = screen->findChild<AppButton*>(key);
            return found && found->isVisible();
        });
        return found;
    }
    // An empty string means that there is no card for the statement, so tests use it both to wait
    // for a card and to check that one is absent.
    QString stateOf(const QString& statementId) {
        auto* card = screen->findChild<QWidget*>(u"merchant_statement_"_s + statementId);
        return card ? findByKey<AppStatusChip>(card, u"merchant_statement_state"_s)->label() : QString();
    }
    // Searches from the window down, so a toast placed outside the screen's own widget is found
    // too. Several toasts may exist at once; the last in child order is taken, and null is
    // returned when there is none.
    const SnackbarToast* lastToast() const {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? nullptr : toasts.last();
    }
    // The QPointer turns null when the dialog is destroyed, so callers can wait for it to close
    // without touching a deleted widget.
    QPointer<AppDialog> openRelease(const QString& statementId) {
        click(shownButton(u"merchant_statement_release_"_s + statementId));
        return waitForOpenDialog(*screen);
    }
};

}  // namespace

TEST_F(MerchantInvoicesPanelTest, AFailedListOffersARetryAndAMerchantWithoutStatementsSeesTheEmptyView) {
    // Replies are used in order: the first read fails, and the retry gets the list. The last reply
    // keeps being served, so the panel opened later for m9 gets the same list.
    backend.on("GET", panelStatementsPath).reply(500, R"({"message":"down"})").reply(200, panelStatements);
    showPanel(u"m1"_s);
    QWidget* error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = screen->findChild<QWidget*>(u"merchant_statements_error"_s);
        return error && error->isVisible();
    }));
    EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_title"_s)->text(),
              u"We could not load the collection statements"_s);
    // The server's own word, "down", is not shown for a 500; the general text takes its place.
    EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_message"_s)->text(),
              u"An unexpected error occurred. Please try again."_s);
    // One page of the company's first 100 statements.
    EXPECT_EQ(backend.requestsTo("GET", panelStatementsPath).first().queryValue(u"per_page"_s), u"100"_s);

    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return stateOf(u"i2"_s) == u"Merchant confirmed, ready for payout"_s; }));
    EXPECT_EQ(reads(panelStatementsPath), 2);
    EXPECT_EQ(stateOf(u"i4"_s), u"Waiting for the merchant to confirm"_s);
    // The reply holds the statements of m1 and m2 alike, so it is the panel that must leave out
    // those of other merchants.
    EXPECT_EQ(stateOf(u"i3"_s), QString()) << "another merchant's statement";
    const auto net = [&](const QString& statementId) {
        return findByKey<ThemedText>(findByKey<QWidget>(screen.get(), u"merchant_statement_"_s + statementId),
                                     u"merchant_statement_net"_s)
            ->text();
    };
    // The amount of i2 arrives as the text "300" and must read as the number 300, while "n/a" in
    // i4 cannot be read as a number and counts as 0.
    EXPECT_EQ(net(u"i2"_s), AppCurrency::format(300, {.isEn = true})) << "numeric text";
    EXPECT_EQ(net(u"i4"_s), AppCurrency::format(0, {.isEn = true})) << "neither a number nor numeric text";

    // None of the four rows belongs to m9, so the empty view must come from the filtered list and
    // not from an empty reply.
    showPanel(u"m9"_s);
    ASSERT_TRUE(waitUntil([&] {
        auto* empty = screen->findChild<ClampedText*>(u"app_empty_title"_s);
        return empty && empty->isVisible();
    }));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(),
              u"No collection statements for this merchant"_s);
    EXPECT_EQ(screen->findChild<QWidget*>(u"merchant_statement_i1"_s), nullptr);
}

// A release time decides first, then a confirmation time, and without either the statement waits.
// Missing, null, empty and blank values all count as no time: a payout time of two spaces beside a
// real confirmation gives confirmed. A release time is enough by itself, even with no
// confirmation.
TEST(StatementPayoutState, OnlyAStepWithATimeCountsAsTaken) {
    const struct {
        const char* statement;
        StatementPayoutState state;
    } cases[] = {
        {R"({})", StatementPayoutState::awaitingConfirmation},
        {R"({"payout_released_at":null,"merchant_confirmed_at":null})", StatementPayoutState::awaitingConfirmation},
        {R"({"payout_released_at":"","merchant_confirmed_at":" "})", StatementPayoutState::awaitingConfirmation},
        {R"({"payout_released_at":"  ","merchant_confirmed_at":"2025-03-02T10:00:00"})",
         StatementPayoutState::confirmed},
        {R"({"payout_released_at":"2025-04-02T10:00:00"})", StatementPayoutState::released},
        {R"({"payout_released_at":"2025-04-02T10:00:00","merchant_confirmed_at":""})", StatementPayoutState::released},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(statementPayoutState(Json::parse(c.statement)), c.state);
    }
}

TEST_F(MerchantInvoicesPanelTest, OnePressReleasesOnceWhileEveryReleaseRestsAndTheListThenShowsItReleased) {
    ReplyGate gate;
    // The second reply answers the reload that follows the release; in it i2 has a release time.
    backend.on("GET", panelStatementsPath).reply(200, panelStatements).reply(200, panelStatementsAfterRelease);
    backend.on("POST", panelReleasePath).reply(FakeReply(200, R"({"data":{"transaction_id":"tx-9"}})").heldBy(gate));
    showPanel(u"m1"_s);
    QPointer<AppDialog> dialog = openRelease(u"i2"_s);
    ASSERT_NE(dialog, nullptr);
    // Only spaces are typed, so that the body checked further down shows whether blank notes are
    // left out.
    typeText(findByKey<QPlainTextEdit>(dialog, u"release_payout_notes"_s), u"  "_s);
    auto* confirm = findByKey<AppButton>(dialog, u"release_payout_confirm"_s);
    click(confirm);
    // The request must be recorded before the next press, or that press would not be a second one
    // made during a running release.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", panelReleasePath).size() == 1; }));
    click(confirm);  // a second press while the first is out
    // Gives a wrongly sent second request the chance to go out before the state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(confirm->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"release_payout_cancel"_s)->isEnabled());
    EXPECT_FALSE(findByKey<AppButton>(screen.get(), u"merchant_statement_release_i4"_s)->isEnabled())
        << "every release rests while a wallet change runs";

    gate.release();
    // A closed dialog may be either deleted or just hidden, so both count.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return lastToast() && lastToast()->message() == u"Amount paid out. Transaction number: tx-9"_s; }));
    EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::success);
    const QList<RecordedRequest> sent = backend.requestsTo("POST", panelReleasePath);
    // Counted after the release has finished, when a request from the second press would have been
    // recorded as well.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent[0].body, JsonIs("{}")) << "blank notes are not sent";

    ASSERT_TRUE(waitUntil([&] { return stateOf(u"i2"_s) == u"Paid"_s; }));
    // One read came from opening the panel and one from the reload after the release.
    EXPECT_EQ(reads(panelStatementsPath), 2);
    EXPECT_EQ(screen->findChild<QWidget*>(u"merchant_statement_release_i2"_s), nullptr);
    // The button is looked up again on each poll, because the reload may have replaced the one
    // seen before.
    EXPECT_TRUE(waitUntil([&] { return shownButton(u"merchant_statement_release_i4"_s)->isEnabled(); }));
}

TEST_F(MerchantInvoicesPanelTest, AFailedReleaseStaysOpenWithItsNotesAndTheFriendlyMessage) {
    // A 409 passes its own message on to the user, while the text of a 500 is replaced by the
    // general one, so database details in it stay hidden.
    const struct {
        const char* name;
        FakeReply reply;
        QString message;
    } cases[] = {
        {"a refusal", FakeReply(409, R"({"message":"not confirmed"})"), u"not confirmed"_s},
        {"a server fault", FakeReply(500, R"({"message":"SQLSTATE[42S22]"})"),
         u"An unexpected error occurred. Please try again."_s},
    };
    backend.on("GET", panelStatementsPath).reply(200, panelStatements);
    FakeRoute& releases = backend.on("POST", panelReleasePath);
    // The replies are queued in the order of the cases, and each pass of the loop below uses up
    // one.
    for (const auto& c : cases) releases.reply(c.reply);
    showPanel(u"m1"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded requests add up over the cases, so each one is measured against its own start:
        // 0 for the refusal, 1 for the server fault.
        const qsizetype sentBefore = backend.requestsTo("POST", panelReleasePath).size();
        QPointer<AppDialog> dialog = openRelease(u"i2"_s);
        ASSERT_NE(dialog, nullptr);
        typeText(findByKey<QPlainTextEdit>(dialog, u"release_payout_notes"_s), u"bank transfer"_s);
        auto* confirm = findByKey<AppButton>(dialog, u"release_payout_confirm"_s);
        click(confirm);
        // The two expected messages differ, so a toast left over from the first case cannot end
        // the wait of the second.
        ASSERT_TRUE(waitUntil([&] { return lastToast() && lastToast()->message() == c.message; }))
            << (lastToast() ? lastToast()->message().toStdString() : std::string());
        EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::error);
        EXPECT_EQ(backend.requestsTo("POST", panelReleasePath).size(), sentBefore + 1);
        // The dialog stays open with its notes and a working confirm button, so the user can try
        // again without typing them anew.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(confirm->isLoading());
        EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"release_payout_notes"_s)->toPlainText(), u"bank transfer"_s);
        EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"merchant_statement_release_i4"_s)->isEnabled());
        EXPECT_EQ(reads(panelStatementsPath), 1) << "nothing changed, nothing reloads";
        EXPECT_EQ(stateOf(u"i2"_s), u"Merchant confirmed, ready for payout"_s);
        // Closed here so that the next case opens its own dialog and does not find this one.
        click(dialog, u"release_payout_cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
}

TEST_F(MerchantInvoicesPanelTest, EachExportReadsTheItemsOnceForOnePressAndHandsOverTheRowWithThem) {
    const struct {
        const char* button;
        const char* format;
    } cases[] = {{"merchant_statement_pdf_i2", "pdf"}, {"merchant_statement_excel_i2", "xlsx"}};
    backend.on("GET", panelStatementsPath).reply(200, panelStatements);
    FakeRoute& itemReads = backend.on("GET", panelItemsPath);
    showPanel(u"m1"_s, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ReplyGate gate;
        // The replies of the earlier case are cleared first, because its gate lived only for that
        // pass; each case holds its read with a gate of its own.
        itemReads.clear().reply(FakeReply(200, panelItems).heldBy(gate));
        const qsizetype readsBefore = reads(panelItemsPath);
        AppButton* button = shownButton(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        click(button);
        // The held read is now out, so the press below meets a running export.
        ASSERT_TRUE(waitUntil([&] { return reads(panelItemsPath) == readsBefore + 1; }));
        click(button);  // a second press while the read is out
        QCoreApplication::processEvents();
        EXPECT_TRUE(button->isLoading());
        gate.release();
        // The button stops loading only when the export has ended, so what was handed over can be
        // checked after this.
        ASSERT_TRUE(waitUntil([&] { return !button->isLoading(); }));
        EXPECT_EQ(reads(panelItemsPath), readsBefore + 1);
        // Each read leads to one export, so the number of reads also gives the number of exports:
        // 1 after the PDF, 2 after the Excel file.
        ASSERT_EQ(exports->exports.size(), readsBefore + 1);
        const FakeReportExportService::InvoiceExport& handed = exports->exports.last();
        EXPECT_EQ(handed.format, QString::fromLatin1(c.format));
        // The number can only come from the row in the list, since the items' answer has none;
        // this shows that the row and the items are handed over together.
        EXPECT_EQ(handed.invoice["invoice_number"], "INV-2");
        ASSERT_EQ(handed.items.size(), 2);
        EXPECT_EQ(handed.items[1]["tracking_number"], "TRV-2");
    }
}

TEST_F(MerchantInvoicesPanelTest, AFailedReadOrExportShowsTheFriendlyMessageInAnErrorSnackbar) {
    backend.on("GET", panelStatementsPath).reply(200, panelStatements);
    // The first press fails at the read and never reaches the service; the second read succeeds,
    // so that press fails in the export itself.
    backend.on("GET", panelItemsPath).reply(403, R"({"message":"not your invoice"})").reply(200, panelItems);
    showPanel(u"m1"_s, true);

    click(shownButton(u"merchant_statement_pdf_i2"_s));
    ASSERT_TRUE(waitUntil([&] { return lastToast() && lastToast()->message() == u"not your invoice"_s; }));
    EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::error);
    EXPECT_TRUE(exports->exports.isEmpty()) << "nothing to export without the items";

    exports->failure = std::make_exception_ptr(std::runtime_error("disk full"));
    click(shownButton(u"merchant_statement_excel_i2"_s));
    // The expected text comes from the shared error function, so this checks that the failure is
    // shown through it and not the exact wording.
    const QString expected = friendlyErrorMessage(exports->failure);
    ASSERT_TRUE(waitUntil([&] { return lastToast() && lastToast()->message() == expected; }))
        << lastToast()->message().toStdString();
    EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::error);
    // The fake records a call even when it fails, so this one entry is the Excel attempt.
    EXPECT_EQ(exports->exports.size(), 1);
    EXPECT_TRUE(shownButton(u"merchant_statement_excel_i2"_s)->isEnabled());
}

TEST_F(MerchantInvoicesPanelTest, APdfExportIsAnA4FileWithTheStatementAndItsItems) {
    // The faked file selection answers with a path in a temporary folder, so no dialog waits for a
    // user, and the folder goes away with the test.
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    platform.fileSelection().setSaveFile(folder.filePath(u"statement.pdf"_s));
    backend.on("GET", panelStatementsPath).reply(200, panelStatements);
    backend.on("GET", panelItemsPath).reply(200, panelItems);
    // The export service is not replaced here, so a PDF is really written.
    showPanel(u"m1"_s);
    AppButton* pdf = shownButton(u"merchant_statement_pdf_i2"_s);
    ASSERT_NE(pdf, nullptr);
    click(pdf);
    QFile saved(folder.filePath(u"statement.pdf"_s));
    // The file may exist before it is complete, so the end of the button's loading is awaited too.
    ASSERT_TRUE(waitUntil([&] { return saved.exists() && !pdf->isLoading(); }));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const RenderedPdf read(saved.readAll());
    ASSERT_TRUE(read.loaded());
    ASSERT_GE(read.pageCount(), 1);
    // A4 in points: 210 mm / 25.4 * 72 = 595.28 wide and 297 mm / 25.4 * 72 = 841.89 high, with
    // one point allowed for rounding.
    EXPECT_NEAR(read.pageSize(0).width(), 595.28, 1);
    EXPECT_NEAR(read.pageSize(0).height(), 841.89, 1);
    // The number reads as drawn, but QtPdf hands a code in a right-to-left page back in its own order.
    EXPECT_TRUE(read.placeOf(0, u"INV"_s).has_value()) << read.text(0).toStdString();
    EXPECT_TRUE(read.compactText(0).contains(u"300.00"_s)) << read.text(0).toStdString();
    EXPECT_TRUE(read.compactText(0).contains(u"TRV-1"_s));
    EXPECT_TRUE(read.compactText(0).contains(u"TRV-2"_s));
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, u"tarvo-merchant-invoice-INV-2.pdf"_s);
}

TEST_F(MerchantInvoicesPanelTest, AnExportWhosePanelClosedDuringTheReadHandsNothingOver) {
    ReplyGate gate;
    backend.on("GET", panelStatementsPath).reply(200, panelStatements);
    backend.on("GET", panelItemsPath).reply(FakeReply(200, panelItems).heldBy(gate));
    showPanel(u"m1"_s, true);
    click(shownButton(u"merchant_statement_pdf_i2"_s));
    // The read has to be under way before the panel is destroyed; otherwise there would be no late
    // answer to drop.
    ASSERT_TRUE(waitUntil([&] { return reads(panelItemsPath) == 1; }));
    screen.reset();
    gate.release();
    // The page opened again reads after the held answer went out, so that answer has arrived by the
    // time the new page shows: it was dropped, and no file is offered for a page that is gone.
    showPanel(u"m1"_s, true);
    ASSERT_TRUE(waitUntil([&] { return !stateOf(u"i2"_s).isEmpty(); }));
    // Something that must not happen cannot be waited for, so a few rounds of the event loop give
    // a late export the chance to show up. Both panels share the same fake, so it would be
    // recorded there.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(exports->exports.isEmpty());
}
