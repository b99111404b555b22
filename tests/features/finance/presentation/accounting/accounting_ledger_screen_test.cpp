/*
 * Runs the accounting ledger screen against canned backend answers and checks what it shows,
 * prints and sends. SetUp registers a reply for each path the screen reads, openLedger signs in a
 * finance user and opens the screen on a tab, and the tests wait for a keyed widget before they
 * work with it. Writes are judged from both ends: the request the fake backend recorded, and the
 * toast, the closed dialog and the repeated reads that follow. Reads are counted before an action
 * so that only their increase is compared.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/accounting/accounting_ledger_screen.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

const QString ledgerPath = u"/api/v1/accounting-ledger"_s;
const QString closingsPath = u"/api/v1/accounting-closings"_s;
const QString receiptsPath = u"/api/v1/courier-receipts"_s;
const QString ledgerSummaryPath = u"/api/v1/finance/profit-summary"_s;
const QString ledgerExpensesPath = u"/api/v1/expenses"_s;

// Amounts come both as numbers and as text. The second entry has no account type or date and a
// debit of "n/a", which covers the dash in its title and an unreadable amount counted as zero.
const QByteArray ledgerEntriesAnswer = R"({"data":[
    {"entry_type":"cod_collected","account_type":"cash","description":"COD run 7","entry_date":"2025-03-04","debit":"1500.5","credit":0},
    {"entry_type":"bank_fee","description":"Fee","debit":"n/a","credit":"20"}]})";
// The second closing has a date and a status only, so its delivered count must read 0 and its
// notes widget must not exist.
const QByteArray ledgerClosingsAnswer = R"({"data":[
    {"closing_date":"2025-03-04","status":"closed","delivered_shipments":12,"returned_shipments":"2","cod_collected":"900",
     "courier_settled":800,"merchant_payouts":100,"notes":"All counted"},
    {"closing_date":"2025-03-05","status":"draft"}]})";
// The second receipt names its courier by a bare string instead of an object, so name and phone
// both become dashes.
const QByteArray ledgerReceiptsAnswer = R"({"data":[
    {"receipt_number":"RC-1","courier":{"full_name":"Omar","phone":"0100"},"amount":"350.5","issued_at":"2025-03-04T14:30:00"},
    {"receipt_number":"RC-2","courier":"c1","amount":10}]})";

class AccountingLedgerScreenTest : public MoneyScreenTest {
protected:
    // The clock stands still here. The close-day dialog starts on this day and sends it, which
    // lets the expected request bodies be constants.
    const QDateTime now{QDate(2025, 3, 10), QTime(15, 30)};

    void SetUp() override {
        MoneyScreenTest::SetUp();
        backend.on("GET", ledgerPath).reply(200, ledgerEntriesAnswer);
        backend.on("GET", closingsPath).reply(200, ledgerClosingsAnswer);
        backend.on("GET", receiptsPath).reply(200, ledgerReceiptsAnswer);
        backend.on("GET", ledgerSummaryPath).reply(200, R"({"data":{"net_profit":10}})");
        backend.on("GET", ledgerExpensesPath).reply(200, R"({"data":[]})");
    }
    // Tab 1 holds the entries, 2 the closings and 3 the receipts. Signing in drops the previous
    // screen and scope, so a test may call this repeatedly. With the AWB configuration overridden
    // by no value, printing does not wait for one to load.
    AccountingLedgerScreen* openLedger(int tab = 1) {
        signIn(moneyProfile(UserRole::finance), {awbConfigProvider.overrideWithValue(std::nullopt)});
        auto* page = open<AccountingLedgerScreen>([this] { return now; });
        showTab(tab);
        return page;
    }
    void showTab(int index) {
        findByKey<QTabBar>(screen.get(), u"ledger_tabs_bar"_s)->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    // False when the widget does not show in time. Finding it is not enough: isVisible() stays
    // false while an ancestor is hidden, as for a card on a tab page that is not in front.
    bool waitForKey(const QString& key) {
        return waitUntil([&] {
            QWidget* found = screen->findChild<QWidget*>(key);
            return found && found->isVisible();
        });
    }
    ThemedText* text(const QString& key) { return findByKey<ThemedText>(screen.get(), key); }
    // A card's subtitle, its lines joined.
    QString subtitle(const QString& card) {
        // The lines are keyed _subtitle_0, _subtitle_1 and so on. The count gathered so far is the
        // next number to look up, and the first number without a widget ends the loop.
        QStringList lines;
        while (auto* line = screen->findChild<ThemedText*>(card + u"_subtitle_%1"_s.arg(lines.size()))) lines << line->text();
        return lines.join(u'\n');
    }

    // The printed document once the preview has it; the preview is closed again.
    QByteArray previewedPdf() {
        // The preview may be there before its document is, so both are awaited. A timeout gives an
        // empty array, which the callers meet in their loaded() assertion.
        PrintPreviewScaffold* preview = nullptr;
        if (!waitUntil([&] {
                preview = screen->window()->findChild<PrintPreviewScaffold*>();
                return preview && preview->canDownload();
            }))
            return {};
        // The bytes are taken before closing, because the preview is deleted afterwards; the
        // guarded pointer turns null once that has happened.
        const QByteArray bytes = preview->bytes();
        const QPointer<PrintPreviewScaffold> shown(preview);
        FullScreenPage::closeContaining(preview);
        waitUntil([&] { return !shown; });  // so the next print's preview is the one found
        return bytes;
    }
};

}  // namespace

TEST_F(AccountingLedgerScreenTest, TheLedgerTotalsTheEntriesLenientlyAndMutesAZero) {
    openLedger();
    ASSERT_TRUE(waitForKey(u"ledger_entry_1"_s));
    const QString fee = text(u"ledger_entry_1_title"_s)->text();
    EXPECT_EQ(fee, u"bank_fee · -"_s);
    EXPECT_EQ(text(u"ledger_entry_0_title"_s)->text(), u"Cash collection · cash"_s);
    EXPECT_EQ(text(u"ledger_entry_0_detail"_s)->text(), u"COD run 7 · 2025-03-04"_s);
    // A real amount is bold and opaque, a zero lighter and translucent. Entry 0 has debit 1500.5
    // and credit 0, giving 700 and 500; entry 1 has debit "n/a" and credit 20, giving 500 and 700.
    const struct {
        const char* key;
        int weight;
    } amounts[] = {{"ledger_entry_0_debit", 700}, {"ledger_entry_0_credit", 500},
                   {"ledger_entry_1_debit", 500}, {"ledger_entry_1_credit", 700}};
    for (const auto& amount : amounts) {
        SCOPED_TRACE(amount.key);
        ThemedText* shown = text(QString::fromLatin1(amount.key));
        EXPECT_EQ(shown->style().fontWeight, amount.weight);
        // Comparing two conditions fails the test both for a zero in full colour and for a real
        // amount that is muted.
        EXPECT_EQ(QColor::fromRgba(*shown->style().color).alpha() < 255, amount.weight == 500);
    }
    EXPECT_TRUE(text(u"ledger_entry_0_debit"_s)->text().contains(u"1,500.5"_s));
    EXPECT_EQ(backend.requestsTo("GET", ledgerPath).first().queryValue(u"limit"_s), u"150"_s);
}

TEST_F(AccountingLedgerScreenTest, UnderSixHundredTwentyPixelsTheStatementButtonStandsUnderTheTotals) {
    openLedger();
    ASSERT_TRUE(waitForKey(u"ledger_statement_pdf"_s));
    // Wide, narrow and wide again on one open screen, so the button has to move under the totals
    // and also come back. 560 lies below the limit of 620, the other two above it.
    const struct {
        int width;
        bool under;
    } widths[] = {{1000, false}, {560, true}, {900, false}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.width);
        screen->resize(c.width, 900);
        QCoreApplication::processEvents();
        auto* strip = findByKey<QWidget>(screen.get(), u"ledger_totals"_s);
        auto* pdf = findByKey<AppButton>(screen.get(), u"ledger_statement_pdf"_s);
        // Under means that the button's top edge is at or past the strip's bottom edge. The layout
        // may settle after the resize, so this is awaited.
        ASSERT_TRUE(waitUntil([&] { return (pdf->y() >= strip->y() + strip->height()) == c.under; }));
        EXPECT_EQ(pdf->isExpanded(), c.under);
    }
}

TEST_F(AccountingLedgerScreenTest, TheStatementAndAReceiptPrintTheLoadedRecords) {
    openLedger();
    ASSERT_TRUE(waitForKey(u"ledger_statement_pdf"_s));
    click(screen.get(), u"ledger_statement_pdf"_s);
    // The helper closes this preview as well; left open, it could be found again in place of the
    // receipt's preview below.
    const RenderedPdf statement(previewedPdf());
    ASSERT_TRUE(statement.loaded());
    EXPECT_TRUE(statement.compactText(0).contains(u"2025-03-04"_s));

    showTab(3);
    ASSERT_TRUE(waitForKey(u"custody_receipt_0_print"_s));
    auto* print = findByKey<AppIconButton>(screen.get(), u"custody_receipt_0_print"_s);
    EXPECT_EQ(print->toolTip(), u"Print"_s);
    click(print);
    const RenderedPdf receipt(previewedPdf());
    ASSERT_TRUE(receipt.loaded());
    EXPECT_TRUE(receipt.compactText(0).contains(u"350.5"_s));
}

TEST_F(AccountingLedgerScreenTest, ClosingADaySendsTheDayAndOnlyNotesThatSayAnythingThenReadsTheBooksAgain) {
    // The replies are used in this order, one for each case below: two acceptances, then a
    // refusal.
    backend.on("POST", closingsPath)
        .reply(201, R"({"data":{}})")
        .reply(201, R"({"data":{}})")
        .reply(422, R"({"message":"day already closed"})");
    openLedger(2);
    ASSERT_TRUE(waitForKey(u"daily_closing_0"_s));
    // Typed notes go out unchanged, with the spaces around them, while notes made of spaces alone
    // are left out of the body, as are notes never typed. A refusal shows the backend's own
    // message.
    const struct {
        const char* name;
        QString notes;
        const char* body;
        const char* snack;
    } cases[] = {
        {"with notes", u" counted twice "_s, R"({"closing_date":"2025-03-10","notes":" counted twice "})", "تم تقفيل اليومية"},
        {"blank notes", u"   "_s, R"({"closing_date":"2025-03-10"})", "تم تقفيل اليومية"},
        {"a refusal", QString(), R"({"closing_date":"2025-03-10"})", "day already closed"},
    };
    qsizetype sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype closingReads = reads(closingsPath);
        const qsizetype ledgerReads = reads(ledgerPath);
        qDeleteAll(screen->window()->findChildren<SnackbarToast*>());  // the cases share their success text
        click(screen.get(), u"ledger_close_day"_s);
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(findByKey<AppButton>(dialog, u"close_day_date"_s)->text().trimmed(), u"2025/03/10"_s);
        if (!c.notes.isEmpty()) typeText(findByKey<QPlainTextEdit>(dialog, u"close_day_notes"_s), c.notes);
        click(dialog, u"close_day_confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == QString::fromUtf8(c.snack); })) << lastSnack().toStdString();
        // A closed dialog may be hidden or already deleted; the guarded pointer lets both count.
        EXPECT_TRUE(!dialog || !dialog->isVisible());
        const QList<RecordedRequest> posts = backend.requestsTo("POST", closingsPath);
        ASSERT_EQ(posts.size(), ++sent);
        EXPECT_THAT(posts.last().body, JsonIs(c.body));
        // The success text doubles as the mark of an accepted closing: after it the closings and
        // the ledger are each read once more, after a refusal neither is.
        const bool refreshed = QString::fromUtf8(c.snack) == u"تم تقفيل اليومية"_s;
        EXPECT_TRUE(waitUntil([&] {
            return reads(closingsPath) == closingReads + (refreshed ? 1 : 0) &&
                   reads(ledgerPath) == ledgerReads + (refreshed ? 1 : 0);
        }));
    }

    // Cancelling must close the dialog without a request, so the total stays at the three sent
    // above.
    click(screen.get(), u"ledger_close_day"_s);
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"close_day_cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(backend.requestsTo("POST", closingsPath).size(), sent);
}

TEST_F(AccountingLedgerScreenTest, TheClosingsShowTheirStateAndFiguresAndAReceiptIsIssuedFromTheTypedTransaction) {
    openLedger(2);
    ASSERT_TRUE(waitForKey(u"daily_closing_1"_s));
    // A closed day gets its own label in green, while draft is shown as it came, in amber.
    // "Delivered 0" belongs to the closing without figures, and "Returned 2" was numeric text. The
    // custody chip is compared by its prefix, leaving the formatted amount open.
    const struct {
        const char* key;
        const char* label;
        quint32 tone;
    } chips[] = {{"daily_closing_0_status", "Closed", FinanceTone::green},
                 {"daily_closing_1_status", "draft", FinanceTone::amber},
                 {"daily_closing_0_delivered", "Delivered 12", FinanceTone::green},
                 {"daily_closing_0_returned", "Returned 2", FinanceTone::amber},
                 {"daily_closing_1_delivered", "Delivered 0", FinanceTone::green},
                 {"daily_closing_0_custody", "Custody ", FinanceTone::sky}};
    for (const auto& c : chips) {
        SCOPED_TRACE(c.key);
        auto* chip = findByKey<AppStatusChip>(screen.get(), QString::fromLatin1(c.key));
        EXPECT_TRUE(chip->label().startsWith(QString::fromUtf8(c.label)));
        EXPECT_EQ(chip->colours().foreground, c.tone);
    }
    EXPECT_EQ(text(u"daily_closing_0_notes"_s)->text(), u"All counted"_s);
    // Switches the open screen to Arabic and then to English. English has to come last, because
    // the texts checked after the loop are English.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        showEnglish(english);
        ASSERT_TRUE(waitForKey(u"daily_closing_0_cod"_s));
        EXPECT_EQ(findByKey<AppStatusChip>(screen.get(), u"daily_closing_0_cod"_s)->label(),
                  (english ? u"Cash 900 EGP"_s : u"كاش 900 ج.م"_s));
    }
    EXPECT_EQ(screen->findChild<QWidget*>(u"daily_closing_1_notes"_s), nullptr);

    showTab(3);
    ASSERT_TRUE(waitForKey(u"custody_receipt_1"_s));
    EXPECT_TRUE(subtitle(u"custody_receipt_1"_s).startsWith(u"- · -\nAmount: "_s));
    backend.on("POST", receiptsPath).reply(201, R"({"data":{"id":"r3"}})").reply(422, R"({"message":"not a collection"})");
    // The typed transaction is trimmed, unlike the closing notes: " tx-1 " is sent as "tx-1". An
    // empty field is still sent, and it is the backend that refuses it. The last column is how
    // many more times the receipts are read afterwards.
    const struct {
        const char* name;
        QString typed;
        const char* body;
        const char* snack;
        int reads;
    } cases[] = {{"a transaction", u" tx-1 "_s, R"({"transaction_id":"tx-1"})", "Custody receipt created", 1},
                 {"an empty field", QString(), R"({"transaction_id":""})", "not a collection", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = reads(receiptsPath);
        qDeleteAll(screen->window()->findChildren<SnackbarToast*>());
        click(screen.get(), u"custody_receipt_create"_s);
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        if (!c.typed.isEmpty()) typeText(findByKey<QLineEdit>(dialog, u"create_receipt_transaction"_s), c.typed);
        click(dialog, u"create_receipt_confirm"_s);
        ASSERT_TRUE(waitUntil([&] { return lastSnack() == QString::fromUtf8(c.snack); })) << lastSnack().toStdString();
        EXPECT_THAT(backend.requestsTo("POST", receiptsPath).last().body, JsonIs(c.body));
        EXPECT_TRUE(waitUntil([&] { return reads(receiptsPath) == before + c.reads; }));
    }
}

TEST_F(AccountingLedgerScreenTest, TheHeadersRefreshReadsEveryBookAgain) {
    openLedger();
    ASSERT_TRUE(waitForKey(u"ledger_entry_0"_s));
    // These books are read on opening although the entries tab is in front. Waiting for their
    // first reads keeps them apart from those the button causes, so a count of 2 below is one read
    // from opening and one from the refresh.
    ASSERT_TRUE(waitUntil([&] { return reads(ledgerSummaryPath) == 1 && reads(closingsPath) == 1 && reads(receiptsPath) == 1; }));
    click(screen.get(), u"finance_page_refresh"_s);
    for (const QString& path : {ledgerPath, closingsPath, receiptsPath, ledgerSummaryPath, ledgerExpensesPath}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(waitUntil([&] { return reads(path) == 2; })) << reads(path);
    }
}

TEST_F(AccountingLedgerScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [tab, name] : {std::pair{1, "entries"}, std::pair{2, "closings"}, std::pair{3, "receipts"}}) {
            openLedger(tab);
            ASSERT_TRUE(waitForKey(tab == 1 ? u"ledger_entry_1"_s : tab == 2 ? u"daily_closing_1"_s : u"custody_receipt_1"_s));
            EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"accounting_ledger_"_s + QString::fromLatin1(name) + u"_"_s +
                                                                  QString::fromLatin1(look.name))));
        }
        click(screen.get(), u"ledger_close_day"_s);
        QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(unnamedControls(dialog).isEmpty()) << unnamedControls(dialog).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"close_day_dialog_"_s + QString::fromLatin1(look.name))));
        click(dialog, u"close_day_cancel"_s);
        // The next pass replaces the screen, so the dialog has to be gone before that.
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
    // Theme and layout direction belong to the whole application and outlast this test. The screen
    // is destroyed first so that it is not restyled, then both are set for whichever test runs
    // next.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
