/*
 * Runs the admin accounting screen against canned answers for its three tabs: pending requests,
 * invoices and transactions. openAccounting signs in an admin with a fake export service and
 * returns once the first pending request is shown; the tests then change tab, press buttons and
 * compare the recorded requests, toasts and read counts. Where a double press matters, a gate
 * holds the backend's reply so that the first request is still open during the second press. The
 * reads that follow an action show which lists it refreshes and which it leaves alone.
 */
#include "core/providers/refresh_counters.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/accounting/admin_accounting_screen.h"
#include "features/finance/presentation/invoices/generate_invoice_dialog.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "support/dialog_helpers.h"
#include "support/fake_report_export_service.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

const QString adminPendingPath = u"/api/v1/withdrawals"_s;
const QString adminInvoicesPath = u"/api/v1/invoices"_s;
const QString adminTransactionsPath = u"/api/v1/finance/transactions"_s;

// The first amount is numeric text. The second request names neither merchant nor courier, so its
// card has to say that the account is not available.
const QByteArray adminPendingAnswer = R"({"data":[
    {"id":"w1","amount":"250","type":"withdrawal","created_at":"2025-03-01T10:00:00","merchant":{"store_name":"Nile Store"}},
    {"id":"w2","amount":40,"type":"merchant_payout","created_at":"2025-03-02T10:00:00"}]})";
// The three invoices cover a release time that is set, null and absent. The third also has no
// merchant, so its title uses the general word for one.
const QByteArray adminInvoicesAnswer = R"({"data":[
    {"id":"i1","invoice_number":"INV-1","merchant":{"store_name":"Nile Store"},"period_start":"2025-02-01",
     "period_end":"2025-02-28","shipments_count":9,"net_payout":"1200","payout_released_at":"2025-03-02T10:00:00"},
    {"id":"i2","invoice_number":"INV-2","merchant":{"full_name":"Sara"},"period_start":"2025-03-01",
     "period_end":"2025-03-31","shipments_count":4,"net_payout":300,"payout_released_at":null},
    {"id":"i3","invoice_number":"INV-3","net_payout":50}]})";
// The second row has an amount that is not a number, an unknown type and no owner or time, so
// nearly its whole card is fallback text.
const QByteArray adminTransactionsAnswer = R"({"data":[
    {"type":"shipping_fee","amount":"35","status":"completed","created_at":"2025-03-02T09:05:00","merchant":{"full_name":"Ali"}},
    {"type":"bonus","amount":"x","status":"paid"},
    {"type":"withdrawal","amount":10,"status":"failed","courier":{"full_name":"Omar"}}]})";

class AdminAccountingScreenTest : public MoneyScreenTest {
protected:
    // The scope is given this same object, so a test can read the recorded exports from here.
    std::shared_ptr<FakeReportExportService> exporter = std::make_shared<FakeReportExportService>();
    // Points into the scope, which owns the container, so it is valid until the next sign-in. It
    // is set by openAccounting and not by a direct signIn.
    ProviderContainer* container = nullptr;

    void SetUp() override {
        MoneyScreenTest::SetUp();
        backend.on("GET", adminPendingPath).reply(200, adminPendingAnswer);
        backend.on("GET", adminInvoicesPath).reply(200, adminInvoicesAnswer);
        backend.on("GET", adminTransactionsPath).reply(200, adminTransactionsAnswer);
    }
    // Waits for a request that the standard pending answer contains, so a test that empties that
    // list has to open the screen itself. The check is an EXPECT because an ASSERT cannot be used
    // in a function that returns a value. The date handed over is the screen's today.
    AdminAccountingScreen* openAccounting() {
        container = &signIn(moneyProfile(UserRole::admin),
                            {reportExportServiceProvider.overrideWithValue(std::shared_ptr<ReportExportService>(exporter))});
        auto* page = open<AdminAccountingScreen>([] { return QDate(2025, 3, 10); });
        EXPECT_TRUE(waitForKey(u"pending_request_w1_approve"_s));
        return page;
    }
    void showTab(int index) {
        findByKey<QTabBar>(screen.get(), u"admin_accounting_tabs_bar"_s)->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    QString text(const QString& key) { return findByKey<ThemedText>(screen.get(), key)->text(); }
    // A card's subtitle, its lines joined.
    QString subtitle(const QString& card) {
        // The number of lines found so far is the next key to try, so a gap in the numbering would
        // end the text.
        QStringList lines;
        while (auto* line = screen->findChild<ThemedText*>(card + u"_subtitle_%1"_s.arg(lines.size()))) lines << line->text();
        return lines.join(u'\n');
    }

    AppButton* button(const QString& key) { return findByKey<AppButton>(screen.get(), key); }
    // Shown, not merely made: a list made again lays its new cards out and shows them a turn later.
    bool waitForKey(const QString& key) {
        return waitUntil([&] {
            const QWidget* widget = screen->findChild<QWidget*>(key);
            return widget && widget->isVisible();
        });
    }
};

}  // namespace

TEST_F(AdminAccountingScreenTest, EachTabListsItsCardsWithTheirTitlesActionsAndChips) {
    openAccounting();
    EXPECT_EQ(text(u"pending_request_w1_title"_s), u"Payout request"_s);
    // Takes the first line only, which keeps the formatted amount out of the comparison.
    EXPECT_EQ(subtitle(u"pending_request_w1"_s).section(u'\n', 0, 0), u"Account: Nile Store"_s);
    EXPECT_EQ(text(u"pending_request_w2_title"_s), u"Merchant payout request"_s);
    EXPECT_TRUE(subtitle(u"pending_request_w2"_s).startsWith(u"Account: Account not available\nAmount: "_s));
    EXPECT_TRUE(backend.requestsTo("GET", adminPendingPath).first().queryValue(u"status"_s) == u"pending"_s);

    showTab(1);
    ASSERT_TRUE(waitForKey(u"admin_invoice_i1"_s));
    // The release button and the released chip exclude each other: i1 has the chip and no button,
    // i2 and i3 the button and no chip. Both export buttons are there in either state.
    const struct {
        const char* id;
        const char* title;
        bool released;
    } rows[] = {{"i1", "INV-1 · Nile Store", true}, {"i2", "INV-2 · Sara", false}, {"i3", "INV-3 · Merchant", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const QString key = u"admin_invoice_"_s + QString::fromLatin1(row.id);
        EXPECT_EQ(text(key + u"_title"_s), QString::fromUtf8(row.title));
        EXPECT_NE(screen->findChild<AppButton*>(key + u"_pdf"_s), nullptr);
        EXPECT_NE(screen->findChild<AppButton*>(key + u"_excel"_s), nullptr);
        EXPECT_EQ(screen->findChild<AppButton*>(key + u"_release"_s) == nullptr, row.released);
        AppStatusChip* chip = screen->findChild<AppStatusChip*>(key + u"_released"_s);
        ASSERT_EQ(chip != nullptr, row.released);
        if (chip) EXPECT_EQ(chip->colours().foreground, FinanceTone::green);
    }
    EXPECT_TRUE(
        subtitle(u"admin_invoice_i2"_s).startsWith(u"Period: 2025-03-01 to 2025-03-31\nShipments: 4 · net payout: "_s));

    showTab(2);
    ASSERT_TRUE(waitForKey(u"admin_transaction_0"_s));
    // The last column is the complete subtitle, owner above time, with a dash for each part the
    // record does not have.
    const struct {
        const char* key;
        const char* label;
        quint32 tone;
        const char* whose;
    } moves[] = {{"admin_transaction_0", "Completed", FinanceTone::green, "Ali\n2025/03/02 09:05"},
                 {"admin_transaction_1", "paid", FinanceTone::green, "-\n-"},
                 {"admin_transaction_2", "failed", FinanceTone::red, "Omar\n-"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.key);
        const QString key = QString::fromLatin1(move.key);
        auto* chip = findByKey<AppStatusChip>(screen.get(), key + u"_status"_s);
        EXPECT_EQ(chip->label(), QString::fromUtf8(move.label));
        EXPECT_EQ(chip->colours().foreground, move.tone);
        EXPECT_EQ(subtitle(key), QString::fromUtf8(move.whose));
    }
    // The amount "x" cannot be read and is shown as 0, and the unknown type keeps its raw name.
    EXPECT_TRUE(text(u"admin_transaction_1_title"_s).startsWith(u"bonus · 0"_s));

    click(screen.get(), u"admin_accounting_generate_invoice"_s);
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    auto* form = dialog->findChild<GenerateInvoiceForm*>();
    ASSERT_NE(form, nullptr);
    // With today at 2025-03-10 the form proposes the first day of that month as the start of the
    // period.
    EXPECT_EQ(form->periodStart(), QDate(2025, 3, 1));
    click(dialog, u"generate_invoice_cancel"_s);
    EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
}

TEST_F(AdminAccountingScreenTest, OnlyAReleaseTimeMarksAnInvoiceReleased) {
    // Replaces the standard answer before the screen opens, so that its first read gets these
    // rows. Null, an empty text and a text of spaces all count as no release time; the one row
    // with a date is also awaited below, which shows that the list has arrived.
    backend.on("GET", adminInvoicesPath).clear().reply(200, R"({"data":[
        {"id":"absent","invoice_number":"A"},
        {"id":"null","invoice_number":"N","payout_released_at":null},
        {"id":"empty","invoice_number":"E","payout_released_at":""},
        {"id":"blank","invoice_number":"B","payout_released_at":"  "},
        {"id":"dated","invoice_number":"D","payout_released_at":"2025-03-02T10:00:00"}]})");
    openAccounting();
    showTab(1);
    ASSERT_TRUE(waitForKey(u"admin_invoice_dated"_s));
    const struct {
        const char* id;
        bool released;
    } rows[] = {{"absent", false}, {"null", false}, {"empty", false}, {"blank", false}, {"dated", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const QString key = u"admin_invoice_"_s + QString::fromLatin1(row.id);
        EXPECT_EQ(screen->findChild<AppButton*>(key + u"_release"_s) != nullptr, !row.released);
        EXPECT_EQ(screen->findChild<AppStatusChip*>(key + u"_released"_s) != nullptr, row.released);
    }
}

TEST_F(AdminAccountingScreenTest, EmptyListsAndFailedReadsShowTheirOwnViewsAndARetryReadsAgain) {
    backend.on("GET", adminPendingPath).clear().reply(200, R"({"data":[]})");
    backend.on("GET", adminInvoicesPath).clear().reply(500, R"({"message":"down"})").reply(200, R"({"data":[]})");
    backend.on("GET", adminTransactionsPath).clear().reply(200, R"({"data":[]})");
    // Opened by hand, because openAccounting would wait for a pending request that is not in these
    // answers.
    signIn(moneyProfile(UserRole::finance));
    open<AdminAccountingScreen>();
    const auto frameOf = [&](const char* tab) {
        return findByKey<QWidget>(screen.get(), QString::fromLatin1(tab))->findChild<AsyncValueFrame*>();
    };
    // Visibility is asked relative to the tab, not to the window. Texts can thus be read from a
    // tab that is not in front, while those of frame states that are not showing are still left
    // out.
    const auto shownTexts = [&](const char* tab) {
        QStringList texts;
        auto* shown = findByKey<QWidget>(screen.get(), QString::fromLatin1(tab));
        for (auto* text : shown->findChildren<ClampedText*>())
            if (text->isVisibleTo(shown)) texts << text->text();
        return texts;
    };
    ASSERT_TRUE(waitUntil([&] { return frameOf("admin_pending_requests_tab")->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_TRUE(shownTexts("admin_pending_requests_tab").contains(u"No pending requests"_s));
    ASSERT_TRUE(waitUntil([&] { return frameOf("admin_transactions_tab")->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_TRUE(shownTexts("admin_transactions_tab").contains(u"No transactions"_s));

    showTab(1);
    ASSERT_TRUE(waitUntil([&] { return frameOf("admin_invoices_tab")->showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_TRUE(shownTexts("admin_invoices_tab").contains(u"We could not load the invoices"_s));
    // The error view's button is found by type, as the first painted button in the tab. Pressing
    // it takes the second reply, which is an empty list.
    click(findByKey<QWidget>(screen.get(), u"admin_invoices_tab"_s)->findChild<PaintedButton*>());
    ASSERT_TRUE(waitUntil([&] { return frameOf("admin_invoices_tab")->showing() == AsyncValueFrame::Showing::empty; }));
    EXPECT_TRUE(shownTexts("admin_invoices_tab").contains(u"No invoices yet"_s));
    // The retry repeats the failed read alone: two for the invoices, still one for the pending
    // list.
    EXPECT_EQ(reads(adminInvoicesPath), 2);
    EXPECT_EQ(reads(adminPendingPath), 1);

    // One request the reader refuses fails the whole pending list.
    backend.on("GET", adminPendingPath).clear().reply(200, R"({"data":[{"id":"w9","created_at":"2025-03-01T10:00:00"}]})");
    // Signing in again gives a new scope, so the list is read afresh and not taken from the
    // earlier empty result.
    signIn(moneyProfile(UserRole::finance));
    open<AdminAccountingScreen>();
    ASSERT_TRUE(waitUntil([&] { return frameOf("admin_pending_requests_tab")->showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_TRUE(shownTexts("admin_pending_requests_tab").contains(u"Error"_s));
}

TEST_F(AdminAccountingScreenTest, ADoublePressedApprovalSendsOneRequestThenReadsThePendingListAgain) {
    // The gate holds the first reply back, so the second press arrives while the first approval is
    // still under way and the button's loading state can be seen.
    ReplyGate gate;
    const QString approvePath = u"/api/v1/withdrawals/w1/approve"_s;
    backend.on("POST", approvePath)
        .reply(FakeReply(200, R"({"data":{}})").heldBy(gate))
        .reply(422, R"({"message":"already approved"})");
    openAccounting();
    AppButton* approve = button(u"pending_request_w1_approve"_s);
    click(approve);
    click(approve);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", approvePath).size() == 1; }));
    EXPECT_TRUE(approve->isLoading());
    EXPECT_THAT(backend.requestsTo("POST", approvePath).first().body, JsonIs("{}"));
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"The operation was approved"_s; })) << lastSnack().toStdString();
    // An approval reads the pending list again and nothing more: the shared finance counter stays
    // at 0 and the invoices at their one read. A payout release, tested next, reaches further.
    EXPECT_TRUE(waitUntil([&] { return reads(adminPendingPath) == 2; }));
    EXPECT_EQ(container->read(financeRefreshProvider), 0);
    EXPECT_EQ(reads(adminInvoicesPath), 1);

    // The button is looked up again because the reread list may have made new cards. Request w1 is
    // still there, since the backend repeats the same answer.
    ASSERT_TRUE(waitForKey(u"pending_request_w1_approve"_s));
    click(button(u"pending_request_w1_approve"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"already approved"_s; })) << lastSnack().toStdString();
    // One request from the double press and one from this refusal, so the ignored press never sent
    // anything later either.
    EXPECT_EQ(backend.requestsTo("POST", approvePath).size(), 2);
    EXPECT_EQ(reads(adminPendingPath), 2);
}

TEST_F(AdminAccountingScreenTest, AReleaseSendsTheFixedNotesOnceRestsEveryReleaseAndRefreshesTheMoneyViews) {
    ReplyGate gate;
    const QString payoutPath = u"/api/v1/invoices/i2/payout"_s;
    backend.on("POST", payoutPath)
        .reply(FakeReply(200, R"({"data":{"transaction_id":"tx-9"}})").heldBy(gate))
        .reply(422, R"({"message":"already released"})");
    openAccounting();
    showTab(1);
    ASSERT_TRUE(waitForKey(u"admin_invoice_i2_release"_s));
    AppButton* release = button(u"admin_invoice_i2_release"_s);
    click(release);
    click(release);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", payoutPath).size() == 1; }));
    // While one release is under way the release buttons of other invoices rest too, not just the
    // pressed one.
    EXPECT_FALSE(button(u"admin_invoice_i3_release"_s)->isEnabled());
    // The notes are a constant text that stays Arabic although the screen is in English here.
    EXPECT_THAT(backend.requestsTo("POST", payoutPath).first().body, JsonIs(R"({"notes":"صرف من شاشة المحاسبة"})"));
    EXPECT_TRUE(backend.requestsTo("POST", payoutPath).first().headers.value("idempotency-key").isEmpty());
    // Read before the reply is let through, so the increase of exactly one is due to the finished
    // release.
    const int money = container->read(financeRefreshProvider);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Payout released. Transaction number: tx-9"_s; }))
        << lastSnack().toStdString();
    EXPECT_EQ(container->read(financeRefreshProvider), money + 1);
    // The invoices and the transactions are each read again, but the pending list is not.
    EXPECT_TRUE(waitUntil([&] { return reads(adminInvoicesPath) == 2 && reads(adminTransactionsPath) == 2; }));
    EXPECT_EQ(reads(adminPendingPath), 1);
    ASSERT_TRUE(waitForKey(u"admin_invoice_i3_release"_s));
    EXPECT_TRUE(waitUntil([&] { return button(u"admin_invoice_i3_release"_s)->isEnabled(); }));

    // The canned list still shows i2 as not released, which allows a second attempt. Its refusal
    // shows the backend's message and leaves the counter where it was, so the money views are not
    // refreshed.
    click(button(u"admin_invoice_i2_release"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"already released"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(container->read(financeRefreshProvider), money + 1);
}

TEST_F(AdminAccountingScreenTest, AnExportHandsTheInvoiceWithItsLinesOverOnceAndAFailedReadSaysWhy) {
    ReplyGate gate;
    const QString detailPath = u"/api/v1/invoices/i1"_s;
    // One reply for each export below: a detail with two lines, held so that the double press
    // falls into the open read, then one without lines, then a failure.
    backend.on("GET", detailPath)
        .reply(FakeReply(200, R"({"data":{"lines":[{"tracking_number":"T1"},{"tracking_number":"T2"}]}})").heldBy(gate))
        .reply(200, R"({"data":{"note":"no lines"}})")
        .reply(404, R"({"message":"invoice gone"})");
    openAccounting();
    showTab(1);
    ASSERT_TRUE(waitForKey(u"admin_invoice_i1_pdf"_s));
    AppButton* pdf = button(u"admin_invoice_i1_pdf"_s);
    click(pdf);
    click(pdf);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", detailPath).size() == 1; }));
    EXPECT_TRUE(pdf->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return exporter->exports.size() == 1; }));
    EXPECT_EQ(exporter->exports[0].format, u"pdf"_s);
    // The detail answer holds nothing but lines, so this number shows that the invoice itself
    // comes from the row already listed, while the items come from the detail read.
    EXPECT_EQ(exporter->exports[0].invoice["invoice_number"], "INV-1");
    ASSERT_EQ(exporter->exports[0].items.size(), 2);
    EXPECT_EQ(exporter->exports[0].items[1]["tracking_number"], "T2");

    click(button(u"admin_invoice_i1_excel"_s));
    ASSERT_TRUE(waitUntil([&] { return exporter->exports.size() == 2; }));
    EXPECT_EQ(exporter->exports[1].format, u"xlsx"_s);
    // A detail without lines is still exported, with an empty list of items. The Excel button asks
    // for the format "xlsx".
    EXPECT_TRUE(exporter->exports[1].items.isEmpty());

    click(button(u"admin_invoice_i1_excel"_s));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"invoice gone"_s; })) << lastSnack().toStdString();
    // A failed detail read ends in a toast, and the export service is not called, so the count
    // stays at 2.
    EXPECT_EQ(exporter->exports.size(), 2);
}

TEST_F(AdminAccountingScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [tab, name] : {std::pair{0, "pending"}, std::pair{1, "invoices"}}) {
            openAccounting();
            showTab(tab);
            // The pending tab needs no wait of its own, because openAccounting returns after its
            // first card is visible.
            if (tab == 1) ASSERT_TRUE(waitForKey(u"admin_invoice_i1"_s));
            EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"admin_accounting_"_s + QString::fromLatin1(name) + u"_"_s +
                                                                  QString::fromLatin1(look.name))));
        }
    }
    // The screen goes before the theme changes, and the application-wide theme and direction are
    // then set so that later tests do not inherit the last look of the loop.
    screen.reset();
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
