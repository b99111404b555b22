/*
 * Checks the dialog that reopens a settled runsheet with a reason for the audit. Before each case
 * the set-up watches the settlement preview, starts the dialog as a coroutine over a bare widget
 * and waits until it is open, so the tests begin at the reason field. The shared result tells how
 * the dialog ended: empty while it is open, true after a reopening, false when dismissed. The
 * preview is always request number one, which the request counts in the tests build on.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/finance/money_screen_fixture.h"
#include "features/finance/presentation/settlement/reopen_runsheet_dialog.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString reopenPath = u"/api/v1/runsheets/5/reopen"_s;
const QString previewPath = u"/api/v1/runsheets/5/settlement"_s;

class ReopenRunsheetDialogTest : public MoneyScreenTest {
protected:
    // Turns null by itself if the dialog is deleted on closing.
    QPointer<AppDialog> dialog;
    // Outlives the case: a dialog still open when a case ends completes after it.
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
    // Refers into the result above and must stay declared after it, because members are
    // initialised in the order of their declaration.
    std::optional<bool>& reopened = *result;

    void SetUp() override {
        MoneyScreenTest::SetUp();
        backend.on("GET", previewPath).reply(200, R"({"data":{"found":true,"runsheet_id":5}})");
        ProviderContainer& container = signIn(moneyProfile(UserRole::finance));
        screen = std::make_unique<QWidget>();
        screen->resize(900, 700);
        screen->show();
        // The settlement detail watches its preview.
        previewWatch = container.watch(runsheetSettlementPreviewProvider(5), [](const auto&) {});
        // Lets the first read of the preview leave before the dialog opens, so that a later read
        // can only be a reload.
        ASSERT_TRUE(backend.waitForRequest(1));
        // Everything the coroutine needs is passed as a parameter and not captured. Its frame
        // copies the parameters, whereas captures would vanish with the temporary lambda while the
        // dialog is still being awaited.
        launch([](std::shared_ptr<std::optional<bool>> into, QWidget* over, ProviderContainer& in) -> QCoro::Task<> {
            *into = co_await showReopenRunsheetDialog(over, 5, in);
        }(result, screen.get(), container),
               "Reopening in a test");
        dialog = waitForOpenDialog(*screen);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        // Ends the watch before the base class tears its part down; as a plain member it would
        // otherwise live on until the fixture is destroyed.
        previewWatch = {};
        MoneyScreenTest::TearDown();
    }
    // Replaces what the field holds, so a second call within a case doesn't add to the first
    // reason.
    void confirmWith(const QString& reason) {
        typeText(findByKey<QPlainTextEdit>(dialog, u"reopen_runsheet_reason"_s), reason, Typing::replace);
        click(dialog, u"reopen_runsheet_confirm"_s);
    }

    ProviderSubscription previewWatch;
};

}  // namespace

// The length is measured after trimming: "  abc  " has seven characters but only three count, so
// it is refused, while "  abcd  " just reaches the four needed and is sent as "abcd".
TEST_F(ReopenRunsheetDialogTest, AReasonOfThreeLettersIsRefusedFourTrimmedAreSentAndTheSettlementReloads) {
    ReplyGate gate;
    backend.on("POST", reopenPath).reply(FakeReply(200, R"({"data":{}})").heldBy(gate));
    confirmWith(u"  abc  "_s);
    EXPECT_EQ(lastSnack(), u"Please enter a clear audit reason (at least 4 characters)"_s);
    EXPECT_TRUE(dialog->isVisible());

    confirmWith(u"  abcd  "_s);
    // The preview was the first request, so the second is the reopening; the refused reason sent
    // none.
    ASSERT_TRUE(backend.waitForRequest(2));
    auto* confirm = findByKey<AppButton>(dialog, u"reopen_runsheet_confirm"_s);
    EXPECT_TRUE(confirm->isLoading());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"reopen_runsheet_cancel"_s)->isEnabled());
    // A press while the request is held must not send another one, which the count of 1 below
    // confirms.
    click(confirm);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return reopened.has_value(); }));
    EXPECT_TRUE(*reopened);
    EXPECT_EQ(backend.requestsTo("POST", reopenPath).size(), 1);
    EXPECT_THAT(backend.requestsTo("POST", reopenPath).first().body, JsonIs(R"({"reason":"abcd"})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Runsheet reopened and settlement reversed for audit"_s; }));
    EXPECT_TRUE(waitUntil([&] { return reads(previewPath) >= 2; }));
}

// After a refusal the backend's message is shown as it is, and the dialog keeps the reason and can
// be confirmed again. The result stays empty, since a failure is no answer yet.
TEST_F(ReopenRunsheetDialogTest, AFailedReopeningKeepsTheDialogAndTheReason) {
    backend.on("POST", reopenPath).reply(409, R"({"message":"runsheet is open"})");
    confirmWith(u"wrong cash"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"runsheet is open"_s; })) << lastSnack().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(reopened.has_value());
    EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"reopen_runsheet_reason"_s)->toPlainText(), u"wrong cash"_s);
    EXPECT_TRUE(findByKey<AppButton>(dialog, u"reopen_runsheet_confirm"_s)->isEnabled());
    // Dismissing completes the awaited call with false, which sets it apart from the empty result
    // before.
    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return reopened.has_value(); }));
    EXPECT_FALSE(*reopened);
}
