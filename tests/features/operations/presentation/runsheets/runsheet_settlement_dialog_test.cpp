/*
 * Checks the settlement of a runsheet at two levels: the money rows worked out from a preview, as
 * plain data, and the dialog that shows them, takes the counted cash and closes the runsheet.
 * Dialog tests put a preview in the fixture, open the dialog, type or press, then look at the
 * widgets and at the request the fake backend recorded. The preview is read through an overridden
 * provider, while the close goes to the fake backend, so its reply has to be queued before the
 * press that sends it.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/screens/delivery_charge_screen.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/operations/presentation/runsheets/runsheet_settlement_dialog.h"
#include "features/operations/presentation/runsheets/settlement_money_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "framework/async/launch.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <cmath>
#include <limits>

using namespace tarvo;

namespace {

// A preview the backend found, `extra` written over its figures.
Json previewJson(const char* extra = "{}") {
    // The figures agree with one another: 1500 collected less the 249.5 commission leaves the
    // 1250.5 of net cash. Nothing is recalculated when a test overrides one of them.
    Json preview{{"found", true},
                 {"runsheet_id", 7},
                 {"courier_name", "Hany"},
                 {"delivered_count", 5},
                 {"partial_count", 1},
                 {"returned_count", 2},
                 {"rescheduled_count", 0},
                 {"unreceived_count", 1},
                 {"expected_cod", 1500},
                 {"collected_cod_ledger", 1500},
                 {"commission_amount", 249.5},
                 {"commission_mode", "fixed"},
                 {"expected_net_cash", 1250.5},
                 {"courier_wallet_balance", 80},
                 {"can_settle", true},
                 {"blockers", Json::array()}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) preview[key] = value;
    return preview;
}

RunsheetSettlementPreview preview(const char* extra = "{}") {
    return RunsheetSettlementPreview::fromJsonSafe(previewJson(extra));
}

QStringList rowKeys(const QList<SettlementMoneyRow>& rows) {
    QStringList keys;
    for (const SettlementMoneyRow& row : rows) keys << (row.kind == SettlementMoneyRow::Kind::divider ? u"-"_s : row.key);
    return keys;
}

// The reference points into the list given, which has to outlive its use; a temporary list lasts
// to the end of the full expression, long enough for the checks below. A missing key throws, which
// GoogleTest reports as a failure of that test.
const SettlementMoneyRow& rowOf(const QList<SettlementMoneyRow>& rows, const QString& key) {
    for (const SettlementMoneyRow& row : rows)
        if (row.key == key) return row;
    throw std::runtime_error("no such row");
}

// Opens the dialog for runsheet 7 and hands out its main controls. The pointer to the dialog is
// the one from the latest open() and turns null once that dialog is deleted.
class SettlementDialogTest : public RunsheetScreenTest {
protected:
    QList<RunsheetSettlementPreview> previews{preview()};  // one a read, the last one repeating
    int reads = 0;
    QPointer<AppDialog> shown;

    void SetUp() override {
        RunsheetScreenTest::SetUp();
        extraOverrides.push_back(runsheetSettlementPreviewProvider.overrideWith(
            [this](Ref&, const qint64&) -> QCoro::Task<RunsheetSettlementPreview> {
                // With one preview the index stays 0 however often it is read; with two, the reads
                // get 0, 1, 1. An empty list would give index -1, so a test must leave at least
                // one preview in it.
                RunsheetSettlementPreview next = previews.at(std::min<qsizetype>(reads, previews.size() - 1));
                ++reads;
                co_return next;
            }));
    }
    void open() {
        openScope();
        launch(showRunsheetSettlementDialog(window.get(), 7), "Settling in a test");
        shown = dialog();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(waitUntil([&] { return shown->findChild<QWidget*>(u"settlement-loading"_s) == nullptr; }));
    }
    QLineEdit* cash() const { return findByKey<QLineEdit>(shown, u"settlement-actual-cash"_s); }
    AppButton* confirm() const { return findByKey<AppButton>(shown, u"settlement-confirm"_s); }
    void reload() {
        // The count is taken before the invalidation so that the wait cannot miss the new read. It
        // tells that the provider ran, not that the widgets show its answer, which is why the
        // pending events are handled afterwards.
        const int before = reads;
        rootContainer().invalidate(runsheetSettlementPreviewProvider(7));
        ASSERT_TRUE(waitUntil([&] { return reads > before; }));
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(SettlementMoneyRows, TheCardShowsItsRowsByTheCommissionModeAndTheClosedAccounting) {
    EXPECT_EQ(rowKeys(settlementMoneyRows(preview())),
              (QStringList{u"settlement-expected-cod"_s, u"settlement-ledger"_s, u"settlement-commission"_s, u"-"_s,
                           u"settlement-net-cash"_s, u"settlement-wallet"_s}));
    const auto full = settlementMoneyRows(preview(R"({"commission_mode":"approved_attempts","pending_attempts":3,
        "courier_payable":40,"accounting_closed_at":"2025-03-01T10:00:00Z","variance":-5})"));
    EXPECT_EQ(rowKeys(full), (QStringList{u"settlement-expected-cod"_s, u"settlement-ledger"_s, u"settlement-commission"_s,
                                          u"settlement-pending-attempts"_s, u"settlement-courier-payable"_s, u"-"_s,
                                          u"settlement-net-cash"_s, u"settlement-settled"_s, u"settlement-variance"_s,
                                          u"settlement-wallet"_s}));
    EXPECT_EQ(rowOf(full, u"settlement-commission"_s).label, u"عمولة المحاولات الموافق عليها:"_s);
    EXPECT_EQ(rowOf(full, u"settlement-pending-attempts"_s).label, u"محاولات مستنية الموافقة: 3"_s);
    EXPECT_EQ(rowOf(full, u"settlement-variance"_s).colour, AppPalette::red500);
    EXPECT_EQ(rowOf(settlementMoneyRows(preview(R"({"accounting_closed_at":"2025-03-01T10:00:00Z","variance":0})")),
                    u"settlement-variance"_s)
                  .colour,
              AppPalette::emerald500);
    EXPECT_EQ(rowOf(settlementMoneyRows(preview()), u"settlement-commission"_s).label,
              u"عمولة المندوب (مخصومة من الشيت):"_s);

    // The ledger is compared with an expected 1000 and coloured from a gap of about 0.01 up:
    // 999.98 is 0.02 off and stands out, 999.995 is 0.005 off and does not. A ledger of 0 stays
    // plain although its gap is the largest, so zero is not treated as a mismatch.
    const struct {
        double ledger;
        bool highlighted;
    } ledgers[] = {
        // Compared in binary floating point: 1000.01 - 1000 falls just below 0.01.
        {0, false}, {999.98, true}, {999.995, false}, {1000.01, false}, {1000.02, true}, {1000, false}};
    for (const auto& c : ledgers) {
        SCOPED_TRACE(c.ledger);
        RunsheetSettlementPreview p = preview(R"({"expected_cod":1000})");
        p.collectedCodLedger = c.ledger;
        EXPECT_EQ(rowOf(settlementMoneyRows(p), u"settlement-ledger"_s).colour.has_value(), c.highlighted);
    }
}

TEST_F(SettlementDialogTest, TheCashIsFilledOnceATypedAmountSurvivesAReloadAndAnUnreadableOneIsRefused) {
    backend.on("POST", u"/api/v1/runsheets/7/close"_s).reply(200, R"({"data":{}})");
    open();
    EXPECT_EQ(cash()->text(), u"1250.50"_s);
    EXPECT_EQ(findByKey<QLabel>(shown, u"settlement-courier"_s)->text(), u"نتيجة شيت المندوب Hany"_s);
    EXPECT_EQ(findByKey<QLabel>(shown, u"settlement-net-cash"_s)->text(), u"1,250.5 EGP"_s);
    typeText(cash(), u"1200"_s, Typing::replace);
    // The second preview differs in the net cash alone. Its label has to follow to 990, but the
    // field has to keep the 1200 typed by the user, or a reload would swap the counted sum
    // unnoticed.
    previews = {preview(R"({"expected_net_cash":990})")};
    reload();
    EXPECT_EQ(cash()->text(), u"1200"_s);
    EXPECT_EQ(findByKey<QLabel>(shown, u"settlement-net-cash"_s)->text(), u"990 EGP"_s);

    // An ordinary number parser would take -500 and 1e9, so the field applies stricter rules: no
    // minus sign and no exponent. The empty text is refused too and not taken as 0. The check runs
    // on the press, so the button stays usable.
    for (const QString& unreadable : {u""_s, u"ألف"_s, u"-500"_s, u"1e9"_s}) {
        SCOPED_TRACE(unreadable.toStdString());
        typeText(cash(), unreadable, Typing::replace);
        click(confirm());
        EXPECT_EQ(findByKey<QLabel>(shown, u"settlement-actual-cash-error"_s)->text(),
                  u"Enter the cash received from the courier as a number"_s);
        EXPECT_TRUE(writes().isEmpty());
    }
    // Arabic digits are accepted, and a comma with two digits behind it is the decimal mark, so
    // this is 1200.75; the next test has three digits behind the comma, which makes it a thousands
    // mark.
    typeText(cash(), u"١٢٠٠,٧٥"_s, Typing::replace);
    // Notes of blanks count as none: the body expected below has no notes key at all.
    typeText(findByKey<QPlainTextEdit>(shown, u"settlement-notes"_s), u"   "_s);
    click(confirm());
    ASSERT_TRUE(waitUntil([&] { return !writes().isEmpty(); }));
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/7/close"_s), JsonIs(R"({"actual_cash":1200.75})"));
    AppDialog* done = nullptr;
    // The success view is a dialog of its own, looked for among the window's dialogs by the widget
    // it contains; a hidden dialog may still be a child of the window, hence the test for
    // visibility.
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window->findChildren<AppDialog*>())
            if (open->isVisible() && open->findChild<QWidget*>(u"settlement-done"_s)) done = open;
        return done != nullptr;
    }));
    click(done, u"settlement-done-close"_s);
    EXPECT_TRUE(waitUntil([&] { return !done->isVisible(); }));
}

TEST_F(SettlementDialogTest, CashWrittenWithAThousandsCommaClosesTheRunsheetWithThatSum) {
    backend.on("POST", u"/api/v1/runsheets/7/close"_s).reply(200, R"({"data":{}})");
    open();
    typeText(cash(), u"1,500"_s, Typing::replace);
    click(confirm());
    ASSERT_TRUE(waitUntil([&] { return !writes().isEmpty(); }));
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/7/close"_s), JsonIs(R"({"actual_cash":1500.0})"));
}

// The success view closes as the general dialogs do: by Escape as by a press outside.
TEST_F(SettlementDialogTest, TheSuccessViewClosesOnEscape) {
    backend.on("POST", u"/api/v1/runsheets/7/close"_s).reply(200, R"({"data":{}})");
    open();
    click(confirm());
    AppDialog* done = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window->findChildren<AppDialog*>())
            if (open->isVisible() && open->findChild<QWidget*>(u"settlement-done"_s)) done = open;
        return done != nullptr;
    }));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : done, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !done->isVisible(); }));
}

TEST_F(SettlementDialogTest, AFailedCloseKeepsTheFiguresAndTheTypedValuesAndTheButtonsAreLockedMeanwhile) {
    // The gate keeps the 422 back, which holds the dialog in its sending state long enough to look
    // at the locked controls.
    ReplyGate gate;
    backend.on("POST", u"/api/v1/runsheets/7/close"_s)
        .reply(FakeReply(422, R"({"message":"variance too high"})").heldBy(gate));
    open();
    typeText(cash(), u"1000"_s, Typing::replace);
    typeText(findByKey<QPlainTextEdit>(shown, u"settlement-notes"_s), u" counted twice "_s);
    click(confirm());
    // The second press comes while the first close is under way. It must not send another request,
    // which the single write counted below confirms.
    click(confirm());
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_TRUE(confirm()->isLoading());
    EXPECT_FALSE(cash()->isEnabled());
    EXPECT_FALSE(findByKey<AppButton>(shown, u"settlement-cancel"_s)->isEnabled());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"التسوية متقفلتش: variance too high"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(writes().size(), 1);
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/7/close"_s), JsonIs(R"({"actual_cash":1000.0,"notes":"counted twice"})"));
    // After a refusal the dialog has to stay open with its fields unlocked, so that the user can
    // correct the sum and try again.
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(cash()->text(), u"1000"_s);
    EXPECT_TRUE(cash()->isEnabled());
    EXPECT_TRUE(confirm()->isEnabled());
}

TEST_F(SettlementDialogTest, TheBackendsRefusalAndAnUnfoundRunsheetDisableTheSettlement) {
    const struct {
        const char* name;
        Json preview;
        QStringList blockers;  // none: no blocker box
        bool fields;
    } cases[] = {
        {"cannot settle, no reason given", previewJson(R"({"can_settle":false})"), {}, true},
        {"cannot settle, with its reasons",
         previewJson(R"({"can_settle":false,"blockers":[{"code":"unprocessed_returns","count":2}]})"),
         {u"• "_s + SettlementBlocker{u"unprocessed_returns"_s, 2}.localizedMessage()}, true},
        {"not found, without reasons", Json{{"found", false}},
         {u"• "_s + SettlementBlocker{u"not_visible"_s}.localizedMessage()}, false},
    };
    // A runsheet that was not found gets the not_visible reason although its answer lists none,
    // and its cash field is hidden. The other two cases keep the field on view but disabled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        previews = {RunsheetSettlementPreview::fromJsonSafe(c.preview)};
        reads = 0;
        open();
        EXPECT_FALSE(confirm()->isEnabled());
        QStringList lines;
        for (QLabel* line : shown->findChildren<QLabel*>(u"settlement-blocker"_s)) lines << line->text();
        EXPECT_EQ(lines, c.blockers);
        EXPECT_EQ(shown->findChild<QWidget*>(u"settlement-blockers"_s) != nullptr, !c.blockers.isEmpty());
        EXPECT_EQ(cash()->isVisibleTo(shown), c.fields);
        if (c.fields) EXPECT_FALSE(cash()->isEnabled());
        shown->dismiss();
    }
}

TEST_F(SettlementDialogTest, AdminAndFinanceReviewTheAttemptsAndTheFiguresReloadAfterwards) {
    previews = {preview(R"({"commission_mode":"approved_attempts","pending_attempts":2})")};
    const struct {
        UserRole role;
        bool button;
    } cases[] = {{UserRole::admin, true}, {UserRole::finance, true}, {UserRole::hubManager, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        // Set before open(), since the review button depends on the role that holds when the
        // dialog is built.
        role = c.role;
        open();
        EXPECT_EQ(findByKey<QLabel>(shown, u"settlement-pending-attempts"_s)->text(), u"محاولات مستنية الموافقة: 2"_s);
        EXPECT_EQ(shown->findChild<QWidget*>(u"settlement-review-attempts"_s) != nullptr, c.button);
        if (c.button) {
            const int before = reads;
            click(shown, u"settlement-review-attempts"_s);
            DeliveryChargeScreen* page = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (page = window->findChild<DeliveryChargeScreen*>()) != nullptr; }));
            // Opened for the runsheet on its attempts, with the policy editor for an admin only.
            EXPECT_EQ(page->tabs()->currentIndex(), 1);
            EXPECT_TRUE(findByKey<ThemedText>(page, u"delivery-charge-count"_s)->text().endsWith(u" 7"_s) ||
                        findByKey<ThemedText>(page, u"delivery-charge-count"_s)->text().endsWith(u"#7"_s));
            EXPECT_EQ(page->findChild<QWidget*>(u"delivery-charge-save"_s) != nullptr, c.role == UserRole::admin);
            click(page, u"delivery-charge-back"_s);
            // Going back must fetch the preview again, because a review of the attempts can change
            // the figures shown in the dialog.
            ASSERT_TRUE(waitUntil([&] { return reads > before; }));
        }
        shown->dismiss();
    }
}

TEST_F(SettlementDialogTest, ACloseWhoseAnswerIsLostReachesTheServerOnceAndFailsOnScreen) {
    // The server reads the close, then the connection drops; a copy sent again would be answered.
    backend.on("POST", u"/api/v1/runsheets/7/close"_s).reply(FakeReply::dropped()).reply(200, R"({"data":{}})");
    open();
    click(confirm());
    // Waits for either outcome, so that a close shown as done ends the wait as well and fails on
    // the next line instead of running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty() || window->findChild<QWidget*>(u"settlement-done"_s); }));
    EXPECT_EQ(lastSnack(), u"التسوية متقفلتش: Unable to reach the server. Check your internet connection and try again."_s);
    EXPECT_EQ(writes(), QStringList{u"POST /api/v1/runsheets/7/close"_s});
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(confirm()->isEnabled()) << "a retry is the user's";
}

TEST_F(SettlementDialogTest, GalleryImages) {
    // Fills the card with its rarer rows: pending attempts, a ledger 20 short of the expected
    // 1500, a closed accounting with a negative variance, and a blocker.
    previews = {preview(R"({"commission_mode":"approved_attempts","pending_attempts":2,"collected_cod_ledger":1480,
                          "accounting_closed_at":"2025-03-01T10:00:00Z","settled_cash":1200,"variance":-50.5,
                          "blockers":[{"code":"pending_attempt_approvals","count":2}]})")};
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        // The language has to be set before open(), since the dialog's texts are made as it is
        // built; the guard lives to the end of the turn, past the dismissal.
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        QCoreApplication::processEvents();
        EXPECT_TRUE(unnamedControls(shown).isEmpty()) << unnamedControls(shown).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(shown->card(), galleryImagePath(u"runsheet_settlement_"_s + QString::fromLatin1(look.name))));
        shown->dismiss();
    }
    // Theme and layout direction belong to the whole application and would carry over into tests
    // run later in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
