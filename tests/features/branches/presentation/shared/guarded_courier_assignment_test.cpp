/*
 * Runs assignCourierUnderBranchRules against a fake backend and a shown window, and checks which
 * requests are posted and which outcomes come back when the server refuses a shipment with 422. A
 * test scripts the replies per shipment, signs a user in, starts the assignment, answers the
 * reason dialog if one opens, and then compares outcomes and recorded requests. The provider scope
 * and the window are shared through the fixture. signIn builds both, so it has to run before an
 * assignment, and the replies have to be scripted before the assignment starts.
 */
#include "core/presentation/shipment_slots.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/shared/branch_action_dialogs.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPlainTextEdit>

#include <memory>

using namespace tarvo;

namespace {

// This refusal can be answered with a reason; the last test sees it come back as the error code
// override_reason_required. A 422 with another message does not open the dialog.
constexpr const char* overrideRefusal = R"({"message":"HQ override requires a mandatory non-empty reason"})";

// What the user does with the reason dialog, if it opens.
enum class Answer { none, cancel, blank, reason };

// The flow through the shipment controller over a shown window, for a signed-in user of one role.
class GuardedCourierAssignmentTest : public ShipmentBackendTest {
protected:
    // Declared before the window because members are destroyed in reverse order: the window goes
    // first even without TearDown.
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;

    // Qt destroys objects given to deleteLater when their DeferredDelete event is delivered.
    // Sending those events between the two resets lets leftover widgets go while the scope still
    // exists.
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    // May be called repeatedly within one test, once per case. The previous window and scope are
    // torn down in the same order as in TearDown before new ones are made.
    void signIn(UserRole role) {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();  // scopes end before the next begins
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional(UserProfile{u"u1"_s, u"Staff"_s, role, u"co1"_s}))});
        waitForTask(rootContainer().read(userProfileProvider.future()));  // as on a screen: loaded
        window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
    }

    // Runs the assignment; answers the dialog when it opens. Whether a dialog opened goes to `asked`.
    ActionOutcome<CourierBulkOutcome> assign(const QStringList& ids, Answer answer, bool& asked) {
        // The holder is shared between this function and the coroutine below. The coroutine takes
        // it as a parameter and the lambda captures nothing, so the running coroutine depends
        // neither on the closure object nor on this local pointer.
        auto result = std::make_shared<std::optional<ActionOutcome<CourierBulkOutcome>>>();
        auto run = [](QCoro::Task<ActionOutcome<CourierBulkOutcome>> task,
                      std::shared_ptr<std::optional<ActionOutcome<CourierBulkOutcome>>> into) -> QCoro::Task<> {
            *into = co_await std::move(task);
        };
        auto running = run(assignCourierUnderBranchRules(window.get(), u"k1"_s, ids), result);
        // Hidden dialogs are passed over, so one that was closed but is still a child of the
        // window does not count as open.
        const auto openDialog = [&]() -> AppDialog* {
            for (AppDialog* dialog : window->findChildren<AppDialog*>())
                if (dialog->isVisible()) return dialog;
            return nullptr;
        };
        // Whichever comes first ends the wait: a finished result means no question was asked,
        // while a missing one at this point means the dialog is up.
        EXPECT_TRUE(waitUntil([&] { return result->has_value() || openDialog(); }));
        asked = !result->has_value();
        // With Answer::none an open dialog is left unanswered; the cases that use it expect none
        // to open.
        if (AppDialog* dialog = openDialog(); dialog && answer != Answer::none) {
            if (answer == Answer::cancel) {
                click(dialog, u"override-reason-cancel"_s);
            } else {
                // Both texts carry spaces on purpose. The real reason has two on each side, which
                // must be gone from the request body, and the blank one is three spaces, which
                // must not lead to a retry.
                typeText(findByKey<QPlainTextEdit>(dialog, u"override-reason-field"_s),
                         answer == Answer::blank ? u"   "_s : u"  تغطية عجز فرع مدينة نصر  "_s);
                click(dialog, u"override-reason-confirm"_s);
            }
        }
        // After an answered dialog this wait also covers the second pass, if the answer starts
        // one.
        EXPECT_TRUE(waitUntil([&] { return result->has_value(); }));
        return std::move(**result);
    }

    // Bodies come in recorded order, so index 0 is the first pass and index 1 the retry.
    QList<QByteArray> bodiesTo(const char* shipmentId) const {
        QList<QByteArray> bodies;
        for (const RecordedRequest& request :
             backend.requestsTo("POST", u"/api/v1/shipments/%1/assign-courier"_s.arg(QLatin1String(shipmentId))))
            bodies << request.body;
        return bodies;
    }
};

// Writes a success as "a+" and a failure as "a-" and keeps the order, so one list comparison
// checks ids, results and sequence together.
QStringList shipmentsOf(const QList<CourierGuardOutcome>& outcomes) {
    QStringList ids;
    for (const CourierGuardOutcome& outcome : outcomes) ids << outcome.shipmentId + (outcome.ok ? u"+"_s : u"-"_s);
    return ids;
}

}  // namespace

TEST_F(GuardedCourierAssignmentTest, ABranchRefusalAsksAnOperationUserForAReasonAndRetriesTheRefusedOnceWithIt) {
    // The replies are used in turn: b is refused and then accepted, c is refused twice, and a
    // succeeds at once.
    backend.on("POST", "/api/v1/shipments/a/assign-courier")
        .reply(200, R"({"data":{"assignment_mode":"branch_primary"}})");
    backend.on("POST", "/api/v1/shipments/b/assign-courier").reply(422, overrideRefusal).reply(200, "{}");
    backend.on("POST", "/api/v1/shipments/c/assign-courier").reply(422, overrideRefusal).reply(422, overrideRefusal);
    signIn(UserRole::operation);
    bool asked = false;
    const ActionOutcome<CourierBulkOutcome> outcome = assign({u"b"_s, u"a"_s, u"c"_s}, Answer::reason, asked);
    EXPECT_TRUE(asked);
    ASSERT_TRUE(outcome);
    // The ids went in as b, a, c. Shipment a leads because it succeeded in the first pass; b and c
    // follow from the retry.
    EXPECT_EQ(shipmentsOf(outcome.value().outcomes), (QStringList{u"a+"_s, u"b+"_s, u"c-"_s}))
        << "the first pass's successes, then the retried shipments; a second refusal stands";
    EXPECT_EQ(bodiesTo("a").size(), 1);
    ASSERT_EQ(bodiesTo("b").size(), 2);
    EXPECT_THAT(bodiesTo("b")[0], JsonIs(R"({"courier_id":"k1"})"));
    EXPECT_THAT(bodiesTo("b")[1], JsonIs(R"({"courier_id":"k1","reason":"تغطية عجز فرع مدينة نصر"})"));
    EXPECT_EQ(bodiesTo("c").size(), 2) << "one retry only";

    // The counts in the message follow from the outcomes: a and b make 2 assigned, c makes 1 not
    // assigned. One failure is enough for the error kind, even beside successes.
    showGuardedOutcomeSnack(window.get(), outcome.value());
    const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last()->message(),
              u"اتعين 2 شحنة، و1 متعينوش: "_s +
                  u"Assigning outside the home branch requires a documented override reason."_s);
    EXPECT_EQ(toasts.last()->kind(), AppFeedbackKind::error);
}

TEST_F(GuardedCourierAssignmentTest, NoReasonIsAskedOrSentUnlessEveryRefusalWantsOneAndTheUserMayGiveIt) {
    const struct {
        const char* name;
        UserRole role;
        // Shipment a is refused for want of a reason in each case, so this reply to b decides
        // whether the refusals are all of that kind.
        const char* secondRefusal;
        Answer answer;
        bool asks;
    } cases[] = {
        {"a hub manager", UserRole::hubManager, overrideRefusal, Answer::none, false},
        {"a finance user", UserRole::finance, overrideRefusal, Answer::none, false},
        {"another refusal beside it", UserRole::admin, R"({"message":"Cannot move profile with active workload"})",
         Answer::none, false},
        {"cancelled", UserRole::platformOwner, overrideRefusal, Answer::cancel, true},
        {"a blank reason", UserRole::admin, overrideRefusal, Answer::blank, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh backend per case keeps the request count below to this case: two shipments, one
        // request each.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("POST", "/api/v1/shipments/a/assign-courier").reply(422, overrideRefusal);
        caseBackend.on("POST", "/api/v1/shipments/b/assign-courier").reply(422, c.secondRefusal);
        signIn(c.role);
        bool asked = false;
        const ActionOutcome<CourierBulkOutcome> outcome = assign({u"a"_s, u"b"_s}, c.answer, asked);
        EXPECT_EQ(asked, c.asks);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(shipmentsOf(outcome.value().outcomes), (QStringList{u"a-"_s, u"b-"_s})) << "the first outcome";
        EXPECT_EQ(caseBackend.requests().size(), 2) << "nothing sent again";
    }
}

TEST_F(GuardedCourierAssignmentTest, AScreenGoneBeforeTheDialogOrTheRetryGetsTheFirstOutcomeAndNothingMoreIsSent) {
    for (const bool closedDuringDialog : {false, true}) {
        SCOPED_TRACE(closedDuringDialog ? "closed while the dialog is open" : "closed during the first pass");
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // Holds back the answer when the window is to close during the first pass. In the other
        // case no reply is tied to it, and releasing it changes nothing for the flow.
        ReplyGate firstAnswer;
        caseBackend.on("POST", "/api/v1/shipments/a/assign-courier")
            .reply(closedDuringDialog ? FakeReply(422, overrideRefusal)
                                      : FakeReply(422, overrideRefusal).heldBy(firstAnswer));
        signIn(UserRole::operation);
        auto result = std::make_shared<std::optional<ActionOutcome<CourierBulkOutcome>>>();
        auto run = [](QCoro::Task<ActionOutcome<CourierBulkOutcome>> task,
                      std::shared_ptr<std::optional<ActionOutcome<CourierBulkOutcome>>> into) -> QCoro::Task<> {
            *into = co_await std::move(task);
        };
        auto running = run(assignCourierUnderBranchRules(window.get(), u"k1"_s, {u"a"_s}), result);
        if (closedDuringDialog) {
            ASSERT_TRUE(waitForOpenDialog(*window));
        } else {
            // The request has reached the backend but its answer is held, so the window disappears
            // with the first pass still under way.
            ASSERT_TRUE(caseBackend.waitForRequest());
        }
        // Deleting the window also deletes its child dialog, yet the flow must still finish. The
        // reset has to come before the release, or the refusal could arrive while the window is
        // still there.
        window.reset();
        firstAnswer.release();
        ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
        ASSERT_TRUE(**result);
        EXPECT_EQ(shipmentsOf((*result)->value().outcomes), QStringList{u"a-"_s});
        EXPECT_EQ((*result)->value().outcomes.first().errorCode, u"override_reason_required"_s);
        EXPECT_EQ(caseBackend.requests().size(), 1) << "no retry";
    }
}
