/*
 * Walks the merchant settlement screen from picking a merchant, through the preview and its
 * decision, to issuing a statement, collecting a debt, releasing a payout and exporting a
 * workbook. The fixture scripts the merchants and their statements for all cases, while each case
 * scripts its own preview before it opens the screen, because picking the merchant starts that
 * read at once. The clock is fixed, so the period and the request bodies are known to the day.
 * Widgets are looked up again after each wait, as reads can replace them. The payment cases
 * compare recorded requests, since what a retry sends matters as much as what is shown.
 */
#include "core/spreadsheets/excel_lenient.h"
#include "core/spreadsheets/workbook.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/invoices/merchant_invoices_panel.h"
#include "features/finance/presentation/settlement/merchant_settlement_preview_card.h"
#include "features/finance/presentation/settlement/merchant_settlement_screen.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/dialog_helpers.h"
#include "support/fake_file_selection.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString merchantProfilesPath = u"/api/v1/profiles"_s;
const QString merchantPreviewPath = u"/api/v1/merchants/m1/settlement-preview"_s;
const QString statementsPath = u"/api/v1/invoices"_s;
const QString debtPath = u"/api/v1/merchant-debt-settlements"_s;

// Builds a preview reply whose returned count is the rest of the total: 9 shipments with 7
// delivered give 2 returned. delivered_cod stays at 1000, so a caller who wants consistent money
// picks net and fees that add up to it, such as 600 and 400 or -250 and 1250. The settlement
// amount is what the debt dialog works with, apart from the net payout, and it is 0 unless given.
QByteArray previewOf(int total, int delivered, double net, double fees, double settlement = 0) {
    return QByteArray(R"({"data":{"found":true,"merchant_id":"m1","total_count":)") + QByteArray::number(total) +
           R"(,"delivered_count":)" + QByteArray::number(delivered) + R"(,"returned_count":)" +
           QByteArray::number(total - delivered) + R"(,"delivered_cod":1000,"shipping_fees":)" + QByteArray::number(fees) +
           R"(,"net_payout":)" + QByteArray::number(net) + R"(,"settlement_amount":)" + QByteArray::number(settlement) +
           "}}";
}

// One statement for each state the panel has to tell apart: i1 is paid out, i2 is confirmed by the
// merchant but not yet paid, and i3 belongs to another merchant. i2 has no invoice number, which
// tests the fallback title. The net payout comes once as a string and otherwise as a number, so
// both forms must be readable.
const QByteArray statements = R"({"data":[
    {"id":"i1","invoice_number":"INV-1","merchant_id":"m1","period_start":"2025-03-01","period_end":"2025-03-31",
     "net_payout":"1200.5","payout_released_at":"2025-04-02T10:00:00"},
    {"id":"i2","merchant_id":"m1","period_start":"2025-02-01","period_end":"2025-02-28","net_payout":300,
     "merchant_confirmed_at":"2025-03-02T10:00:00"},
    {"id":"i3","invoice_number":"INV-3","merchant_id":"m2","net_payout":50}]})";

class MerchantSettlementScreenTest : public MoneyScreenTest {
protected:
    // Fixed in the middle of a month, so the default period runs from 1 to 10 March 2025 on
    // whatever day the tests run.
    const QDateTime now{QDate(2025, 3, 10), QTime(15, 30)};

    void SetUp() override {
        MoneyScreenTest::SetUp();
        backend.on("GET", merchantProfilesPath).reply(200, R"({"data":[{"id":"m1","store_name":"Nile Store"},
                                                              {"id":"m2","full_name":"Sara"}]})");
        backend.on("GET", statementsPath).reply(200, statements);
    }
    // Opens the screen as a finance user and picks the first merchant, m1, whose preview is
    // scripted. Being a function that returns a value it can't use ASSERT, so a missing picker is
    // recorded as a failure and the page is returned without a pick.
    MerchantSettlementScreen* openPicked() {
        signIn(moneyProfile(UserRole::finance));
        auto* page = open<MerchantSettlementScreen>([this] { return now; });
        QComboBox* picker = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            picker = screen->findChild<QComboBox*>(u"settlement_merchant"_s);
            return picker && picker->isVisible();
        }));
        if (!picker) return page;
        picker->setCurrentIndex(0);
        // Setting the index in code does not make a combo box emit activated, which Qt keeps for a
        // choice by the user, so the signal is sent by hand.
        emit picker->activated(0);
        return page;
    }
    // Polls until a preview card is visible and returns the last one found. Null means that none
    // appeared before the wait ran out, which callers assert on.
    MerchantSettlementPreviewCard* card() {
        MerchantSettlementPreviewCard* shown = nullptr;
        waitUntil([&] {
            shown = screen->findChild<MerchantSettlementPreviewCard*>();
            return shown && shown->isVisible();
        });
        return shown;
    }
    // Waits for the button to be enabled as well as visible, so a press is not lost while an
    // earlier action still keeps it busy.
    AppButton* button(const QString& key) {
        AppButton* found = nullptr;
        waitUntil([&] {
            found = screen->findChild<AppButton*>(key);
            return found && found->isVisible() && found->isEnabled();
        });
        return found;
    }
    QString text(const QString& key) { return findByKey<ThemedText>(screen.get(), key)->text(); }
};

}  // namespace

TEST_F(MerchantSettlementScreenTest, ThePeriodStartsThisMonthAndThePreviewAsksForItsDays) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(9, 7, 600, 400));
    auto* page = openPicked();
    EXPECT_EQ(page->periodStart(), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    // The end of the period is the current moment, time included, yet the request below carries
    // only the day.
    EXPECT_EQ(page->periodEnd(), now);
    ASSERT_NE(card(), nullptr);
    // The first preview request counts, so the default period must be right without any change to
    // the dates.
    const RecordedRequest asked = backend.requestsTo("GET", merchantPreviewPath).first();
    EXPECT_EQ(asked.queryValue(u"period_start"_s), u"2025-03-01"_s);
    EXPECT_EQ(asked.queryValue(u"period_end"_s), u"2025-03-10"_s);
    // 7 of 9 delivered is 77.8 percent, which is shown rounded to 78.
    EXPECT_EQ(text(u"settlement_badge_rate-text"_s), u"Delivered 78%"_s);
    EXPECT_EQ(text(u"settlement_decision_title"_s), u"Ready to issue the settlement statement"_s);
    EXPECT_NE(screen->findChild<AppButton*>(u"settlement_issue_statement"_s), nullptr);
}

TEST_F(MerchantSettlementScreenTest, EachNetPayoutLeadsToItsDecisionAndAPeriodWithoutShipmentsToNone) {
    // One row for each preview. A null title marks the row where no decision is offered; its net,
    // tone and action are then unused.
    const struct {
        const char* name;
        QByteArray preview;
        const char* title;  // none: the empty view only
        double net;
        quint32 tone;
        const char* action;
    } cases[] = {
        {"nothing happened", previewOf(0, 0, 0, 0), nullptr, 0, 0, nullptr},
        {"nothing due", previewOf(4, 2, 0, 1000), "No net payout", 0, FinanceTone::amber, "settlement_issue_statement"},
        {"the merchant owes", previewOf(4, 1, -250, 1250, 250), "Merchant owes a balance", -250, 0xFFE11D48,
         "settlement_collect_debt"},
    };
    // The replies are queued before the loop and served in this order. This relies on each opening
    // reading the preview once; an extra read would shift the rows after it.
    for (const auto& c : cases) backend.on("GET", merchantPreviewPath).reply(200, c.preview);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openPicked();
        ASSERT_NE(card(), nullptr);
        // With no shipments at all the card still appears, but holds the empty view and neither of
        // the two actions.
        if (!c.title) {
            EXPECT_TRUE(findByKey<QWidget>(screen.get(), u"settlement_preview_empty"_s)->isVisible());
            EXPECT_EQ(screen->findChild<AppButton*>(u"settlement_issue_statement"_s), nullptr);
            EXPECT_EQ(screen->findChild<AppButton*>(u"settlement_collect_debt"_s), nullptr);
            continue;
        }
        EXPECT_EQ(text(u"settlement_decision_title"_s), QString::fromUtf8(c.title));
        // The tone is asked of the decision function with the same net payout, as the card's text
        // doesn't reveal it.
        EXPECT_EQ(settlementDecisionFor(c.net).tone, c.tone);
        EXPECT_NE(button(QString::fromUtf8(c.action)), nullptr);
    }
}

TEST_F(MerchantSettlementScreenTest, IssuingAStatementAsksFirstAndARefusalSaysTheAccountStaysOpen) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 2, 0, 1000));
    // The first confirmed try is refused with the backend's reason and the second one passes. The
    // cancelled round must not use up either reply.
    backend.on("POST", statementsPath).reply(422, R"({"message":"already invoiced"})").reply(201, R"({"data":{}})");
    openPicked();
    // The first read of the statements has to be over before it is counted; otherwise its late
    // arrival would look like a reload.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"merchant_statement_i1"_s) != nullptr; }));
    const qsizetype listReads = backend.requestsTo("GET", statementsPath).size();
    // One round of press, dialog and answer. It returns when the dialog is gone, so the next round
    // can't pick up the old one.
    const auto issue = [&](bool confirm) {
        click(button(u"settlement_issue_statement"_s));
        // The dialog may be deleted once it closes, and the guarded pointer then turns null
        // instead of dangling.
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        click(dialog, confirm ? u"app_confirm_accept"_s : u"app_confirm_cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    };
    issue(false);
    // Gives a request sent by mistake the chance to leave before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", statementsPath).isEmpty());

    issue(true);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The account was not closed: already invoiced"_s; }))
        << lastSnack().toStdString();
    // A refusal changed nothing on the backend, so the statements are not read again.
    EXPECT_EQ(backend.requestsTo("GET", statementsPath).size(), listReads);

    issue(true);
    ASSERT_TRUE(waitUntil(
        [&] { return lastSnack() == u"The settlement statement was issued and shows in the merchant account."_s; }));
    // The body carries plain days, 1 to 10 March, and leaves the clock time of the period's end
    // out.
    EXPECT_THAT(backend.requestsTo("POST", statementsPath).last().body,
                JsonIs(R"({"merchant_id":"m1","period_start":"2025-03-01","period_end":"2025-03-10"})"));
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", statementsPath).size() > listReads; }));
}

// A retry within one dialog must be the same payment to the backend: the same idempotency key and
// the same body, so that it can be recognised and not booked twice. A newly opened dialog is a new
// payment and gets a new key.
TEST_F(MerchantSettlementScreenTest, ADebtPaymentKeepsOneKeyAndItsNotesForEveryTryOfOneDialog) {
    // Holds the first answer back, so that the busy state can be looked at for as long as the
    // checks need.
    ReplyGate gate;
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 1, -250, 1250, 250));
    backend.on("POST", debtPath)
        .reply(FakeReply(500, R"({"message":"down"})").heldBy(gate))
        .reply(201, R"({"data":{}})")
        .reply(201, R"({"data":{}})");
    openPicked();
    const auto openDebt = [&] {
        click(button(u"settlement_collect_debt"_s));
        return waitForOpenDialog(*screen);
    };
    QPointer<AppDialog> dialog = openDebt();
    ASSERT_NE(dialog, nullptr);
    // The amount comes from the settlement amount of 250 and is shown without the minus sign of
    // the net payout.
    EXPECT_TRUE(findByKey<QLineEdit>(dialog, u"settle_debt_amount"_s)->text().contains(u"250"_s));
    auto* notes = findByKey<QPlainTextEdit>(dialog, u"settle_debt_notes"_s);
    // The blanks around the text are deliberate: the body below shows that the notes go out
    // exactly as typed.
    typeText(notes, u" paid in cash "_s);
    auto* confirm = findByKey<AppButton>(dialog, u"settle_debt_confirm"_s);
    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", debtPath).size() == 1; }));
    EXPECT_TRUE(confirm->isLoading());
    // While the payment is on its way neither the cancel button nor a press beside the card may
    // close the dialog, because the outcome would then be lost from view.
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"settle_debt_cancel"_s)->isEnabled());
    pressOutsideCard(dialog);
    EXPECT_TRUE(dialog->isVisible());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"حصلت مشكلة: down"_s || lastSnack().startsWith(u"حصلت مشكلة: "_s); }));
    // After the failure the dialog stays open, as closing it would give up the key that the retry
    // needs.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(notes->isReadOnly());  // the retry sends what the first try sent

    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"دفع المديونية اتسجل"_s; }));
    // Both tries are compared as recorded: one key and one byte-for-byte equal body.
    const QList<RecordedRequest> tries = backend.requestsTo("POST", debtPath);
    ASSERT_EQ(tries.size(), 2);
    EXPECT_EQ(tries[0].headers.value("Idempotency-Key"), tries[1].headers.value("Idempotency-Key"));
    EXPECT_EQ(tries[0].body, tries[1].body);
    EXPECT_THAT(tries[0].body, JsonIs(R"({"merchant_id":"m1","period_start":"2025-03-01","period_end":"2025-03-10",
                                          "expected_amount":250.0,"notes":" paid in cash "})"));

    // The scripted preview still reports the debt after the payment, so the button is there to
    // open a second dialog.
    dialog = openDebt();
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"settle_debt_confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    const QList<RecordedRequest> all = backend.requestsTo("POST", debtPath);
    ASSERT_EQ(all.size(), 3);
    EXPECT_NE(all[2].headers.value("Idempotency-Key"), all[0].headers.value("Idempotency-Key"));
    // No notes were typed this time, and the field is left out of the body instead of being sent
    // empty.
    EXPECT_FALSE(Json::parse(all[2].body.toStdString()).contains("notes"));
}

// After a time-out nobody knows whether the payment was booked, as the backend has the request but
// its answer never came. Pressing again must therefore repeat the same key and body.
TEST_F(MerchantSettlementScreenTest, ADebtPaymentPressedAgainAfterATimeOutKeepsItsKey) {
    ReplyGate late;
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 1, -250, 1250, 250));
    backend.on("POST", debtPath).reply(FakeReply(201, R"({"data":{}})").heldBy(late)).reply(201, R"({"data":{}})");
    openPicked();
    click(button(u"settlement_collect_debt"_s));
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    typeText(findByKey<QPlainTextEdit>(dialog, u"settle_debt_notes"_s), u"paid in cash"_s);
    const QPointer<AppButton> confirm = findByKey<AppButton>(dialog, u"settle_debt_confirm"_s);
    // A second client for the same backend and store that waits only 300 milliseconds, so the held
    // answer runs into the time-out quickly.
    const auto impatient =
        std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::milliseconds(300));
    // Swapped in only now, when the screen and the dialog are loaded, so that the short limit
    // touches nothing but the payment.
    LaravelScope::overrideForTests(impatient, store);
    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", debtPath).size() == 1; }));
    // The gate is still shut here, so the busy state can only have ended through the time-out.
    ASSERT_TRUE(waitUntil([&] { return confirm && !confirm->isLoading(); }));
    EXPECT_TRUE(dialog->isVisible());
    // The usual client is back before the retry, which shows that the key belongs to the dialog
    // and not to the client that sent the first try.
    LaravelScope::overrideForTests(client, store);

    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    const QList<RecordedRequest> tries = backend.requestsTo("POST", debtPath);
    ASSERT_EQ(tries.size(), 2);
    // Two missing headers would also be equal, so the key must first be shown to exist.
    EXPECT_FALSE(tries[0].headers.value("Idempotency-Key").isEmpty());
    EXPECT_EQ(tries[0].headers.value("Idempotency-Key"), tries[1].headers.value("Idempotency-Key"));
    EXPECT_EQ(tries[0].body, tries[1].body);
    // The late answer is let go only after the checks, so it can't have helped either try.
    late.release();
}

// The net payout of -250 offers the debt action, but the settlement amount is 0. Confirming then
// sends nothing and leaves the dialog open.
TEST_F(MerchantSettlementScreenTest, ADebtWithNothingToRecordConfirmsNothing) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 1, -250, 1250, 0));
    openPicked();
    click(button(u"settlement_collect_debt"_s));
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"settle_debt_confirm"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", debtPath).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
    click(dialog, u"settle_debt_cancel"_s);
}

TEST_F(MerchantSettlementScreenTest, TheStatementsPanelShowsOnlyTheChosenMerchantsWithTheirPayoutState) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 2, 100, 100));
    openPicked();
    // Once i1 is shown the list has arrived, and only then does the absence of i3 mean that it was
    // filtered out.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"merchant_statement_i1"_s) != nullptr; }));
    EXPECT_EQ(screen->findChild<QWidget*>(u"merchant_statement_i3"_s), nullptr);
    auto* released = findByKey<QWidget>(screen.get(), u"merchant_statement_i1"_s);
    EXPECT_EQ(findByKey<ThemedText>(released, u"merchant_statement_title"_s)->text(), u"INV-1"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(released, u"merchant_statement_state"_s)->label(), u"Paid"_s);
    // A payout that is already released must not be offered for release again.
    EXPECT_EQ(released->findChild<QWidget*>(u"merchant_statement_release_i1"_s), nullptr);
    auto* confirmed = findByKey<QWidget>(screen.get(), u"merchant_statement_i2"_s);
    // Without an invoice number the statement's id serves as the title.
    EXPECT_EQ(findByKey<ThemedText>(confirmed, u"merchant_statement_title"_s)->text(), u"i2"_s);
    EXPECT_EQ(findByKey<ThemedText>(confirmed, u"merchant_statement_period"_s)->text(), u"2025-02-01 - 2025-02-28"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(confirmed, u"merchant_statement_state"_s)->label(),
              u"Merchant confirmed, ready for payout"_s);
    EXPECT_NE(confirmed->findChild<QWidget*>(u"merchant_statement_release_i2"_s), nullptr);
    // A statement with neither a confirmation nor a release date counts as waiting for the
    // merchant.
    EXPECT_EQ(statementPayoutState(Json::object()), StatementPayoutState::awaitingConfirmation);
}

TEST_F(MerchantSettlementScreenTest, AReleaseThatFailsKeepsItsNotesAndOneThatPassesNamesTheTransaction) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 2, 100, 100));
    // The first release is refused and the second passes, with the same dialog open throughout.
    backend.on("POST", u"/api/v1/invoices/i2/payout"_s)
        .reply(409, R"({"message":"not confirmed"})")
        .reply(200, R"({"data":{"transaction_id":"tx-77"}})");
    openPicked();
    click(button(u"merchant_statement_release_i2"_s));
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    typeText(findByKey<QPlainTextEdit>(dialog, u"release_payout_notes"_s), u"bank transfer"_s);
    click(dialog, u"release_payout_confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/invoices/i2/payout"_s).size() == 1; }));
    // The button is also enabled before a press takes effect, so the wait for the request comes
    // first and this one then means that the answer is in.
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(dialog, u"release_payout_confirm"_s)->isEnabled(); }));
    EXPECT_TRUE(dialog->isVisible());
    // The notes survive the refusal, so the user can press again without typing them anew.
    EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"release_payout_notes"_s)->toPlainText(), u"bank transfer"_s);
    click(dialog, u"release_payout_confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Amount paid out. Transaction number: tx-77"_s; }))
        << lastSnack().toStdString();
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/invoices/i2/payout"_s).last().body,
                JsonIs(R"({"notes":"bank transfer"})"));
}

TEST_F(MerchantSettlementScreenTest, AStatementExportsAsAWorkbookReadBackFromItsFile) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    // Answers the save dialog in advance with a path in a temporary folder, which is removed
    // together with its file when the case ends.
    platform.fileSelection().setSaveFile(folder.filePath(u"statement.xlsx"_s));
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(4, 2, 100, 100));
    // The items come from a read of the single statement. Their payouts of 600 and 600.5 add up to
    // the 1200.5 in the list.
    backend.on("GET", u"/api/v1/invoices/i1"_s)
        .reply(200, R"({"data":{"id":"i1","items":[{"tracking_number":"TRV-1","net_payout":600},
                                                    {"tracking_number":"TRV-2","net_payout":600.5}]}})");
    openPicked();
    auto* excel = button(u"merchant_statement_excel_i1"_s);
    ASSERT_NE(excel, nullptr);
    click(excel);
    QFile saved(folder.filePath(u"statement.xlsx"_s));
    // The file can exist before it is completely written, so the wait also asks for the button to
    // have finished.
    ASSERT_TRUE(waitUntil([&] { return saved.exists() && !excel->isLoading(); }));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const Workbook read = decodeExcelLenient(saved.readAll());
    ASSERT_EQ(read.sheets().size(), 2u);
    EXPECT_EQ(read.sheets()[0].name(), u"summary"_s);
    // The single statement's reply has no invoice number, so INV-1 here was taken from the list
    // entry.
    EXPECT_EQ(read.sheets()[0].cell(0, 1), CellValue(u"INV-1"_s));
    const Sheet& items = read.sheets()[1];
    // A heading row and two items make 3 rows, so the items start at row 1.
    ASSERT_EQ(items.rowCount(), 3);
    EXPECT_EQ(items.cell(1, 0), CellValue(u"TRV-1"_s));
    EXPECT_EQ(items.cell(2, 0), CellValue(u"TRV-2"_s));
    EXPECT_EQ(platform.fileSelection().calls().back().request.suggestedName, u"tarvo-merchant-invoice-INV-1.xlsx"_s);
}

// Renders the screen once for each look and also fails when a control has no accessible name to
// report.
TEST_F(MerchantSettlementScreenTest, GalleryImages) {
    backend.on("GET", merchantPreviewPath).reply(200, previewOf(9, 7, 600, 400));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before the screen is opened, so it is built in them from the
        // start.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        openPicked();
        ASSERT_NE(card(), nullptr);
        // The release button arrives with the statements, so waiting for it keeps a half-loaded
        // panel out of the images.
        ASSERT_NE(button(u"merchant_statement_release_i2"_s), nullptr);
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"merchant_settlement_"_s + QString::fromLatin1(look.name))));
        // The statements stand below the fold: their panel on its own.
        EXPECT_TRUE(grabToPng(screen->findChild<MerchantInvoicesPanel*>(),
                              galleryImagePath(u"merchant_settlement_statements_"_s + QString::fromLatin1(look.name))));
    }
    // Theme and layout direction belong to the whole application and would leak into later cases.
    // The screen goes first, so it isn't restyled on the way out.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
