/*
 * Drives the dialogs that move a courier to another branch or grant help at one, against scripted
 * backend replies. SetUp signs in an admin with three fixed branches and shows an empty page; a
 * test then launches a dialog over that page, fills it by widget key and presses its confirm
 * button. The results are read from the last snack, the recorded requests and whether the dialog
 * is still open. Replies have to be scripted before the step that sends their request.
 */
#include "core/utils/iso_date_time.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/couriers/branch_courier_dialogs.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "framework/async/launch.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

BranchCourierItem courierC1() {
    BranchCourierItem courier;
    courier.id = u"m-c1"_s;
    courier.profileId = u"c1"_s;
    courier.fullName = u"Mona Adel"_s;
    return courier;
}

// The dialogs over a page of their own, branch 7 among the company's branches 8 (inactive) and 9.
class BranchCourierDialogsTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        // Branch 7 is the courier's own and 8 is inactive, so 9 is the one branch left to choose.
        // The expected hub_id of 9 in the tests rests on this.
        const Json hubs = Json::array({hubRow(7), hubRow(8, "co1", false), hubRow(9)});
        signInAs(branchUser(UserRole::admin),
                 {hubsProvider.overrideWithValue(QList<Hub>{Hub::fromJson(hubs[0]), Hub::fromJson(hubs[1]),
                                                           Hub::fromJson(hubs[2])})});
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(hubs));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        show(new QWidget, {900, 800});
    }
    template <typename Open>
    AppDialog* openDialog(Open open) {
        // The task is launched, not awaited, so the test can go on and act on the dialog while it
        // is open.
        launch(open(), "Opening a test dialog");
        return waitForOpenDialog(*page_);
    }
    AppDialog* openMove() {
        return openDialog([&] { return MoveCourierBranchDialog::show(page_.get(), root(), courierC1(), Hub::fromJson(hubRow(7))); });
    }
    static void choose(AppDialog* dialog, int index) {
        auto* choices = findByKey<QComboBox>(dialog, u"other-branch-picker-choices"_s);
        // ASSERT_EQ needs a function returning void, and on failure it leaves this helper, not the
        // calling test. With one entry, index 0 means branch 9.
        ASSERT_EQ(choices->count(), 1) << "only the other active branch";
        choices->setCurrentIndex(index);
    }
};

}  // namespace

TEST_F(BranchCourierDialogsTest, AMoveWithoutABranchIsRefusedLocallyAndARefusalKeepsTheDialogAndItsInputs) {
    // One active runsheet and no shipments give the two counts, 1 and 0, that the warning text
    // must show.
    backend.on("GET", "/api/v1/runsheets").reply(200, listAnswer(Json::array({{{"status", "active"}}})));
    backend.on("GET", "/api/v1/shipments").reply(200, listAnswer(Json::array()));
    // The replies are used in order: the first confirm that reaches the server is refused, the
    // second succeeds.
    backend.on("POST", "/api/v1/staff/c1/move")
        .reply(422, R"({"message":"Cannot move profile with active workload"})")
        .reply(200, R"({"data":{"id":"m9","branch_id":9}})");
    // A QPointer turns null if the dialog is deleted on closing, which the wait after the second
    // confirm allows for.
    QPointer<AppDialog> dialog = openMove();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"move-courier-warning"_s) != nullptr; }));
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"move-courier-warning-text"_s)->text(),
              u"تنبيه: لدى المندوب عهدة نشطة (1 شيت مفتوح، 0 شحنة في التوصيل). النقل ممكن يترفض لو العهدة متقفلتش الأول."_s);

    click(dialog, u"move-courier-confirm"_s);
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"اختار الفرع اللي هتنقله له"_s; }));
    // Checked after the snack has appeared, so the click has been handled by then and a request
    // would have been recorded.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/staff/c1/move"_s).isEmpty());

    choose(dialog, 0);
    typeText(findByKey<QPlainTextEdit>(dialog, u"move-courier-reason"_s), u"  more work there "_s);
    click(dialog, u"move-courier-confirm"_s);
    // The snack has its own wording for this refusal, not the message in the 422 reply.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Cannot reassign account while active runsheets or shipments remain in custody."_s; }))
        << lastSnack().toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(findByKey<QComboBox>(dialog, u"other-branch-picker-choices"_s)->currentText(), u"Hub 9"_s);

    // Nothing is filled in again before this click, so the body checked below also proves that the
    // reason outlived the refusal.
    click(dialog, u"move-courier-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم نقل المندوب إلى الفرع الجديد بنجاح"_s; }));
    const QList<RecordedRequest> moves = backend.requestsTo("POST", u"/api/v1/staff/c1/move"_s);
    // The refused and the accepted move make two; the confirm without a branch adds none.
    ASSERT_EQ(moves.size(), 2);
    EXPECT_THAT(moves.last().body, JsonIs(R"({"hub_id":9,"reason":"more work there"})"));
}

TEST_F(BranchCourierDialogsTest, AnyBranchButTheOwnActiveOnesIsOfferedAndNoneLeavesOnlyItsText) {
    // With branch 7 the courier's own and 8 inactive, no branch is left to offer.
    signInAs(branchUser(UserRole::admin), {hubsProvider.overrideWithValue(QList<Hub>{Hub::fromJson(hubRow(7)),
                                                                                     Hub::fromJson(hubRow(8, "co1", false))})});
    show(new QWidget, {900, 800});
    backend.on("GET", "/api/v1/runsheets").reply(500, R"({"message":"down"})");
    AppDialog* dialog = openMove();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"other-branch-picker-none"_s)->text(), u"مفيش فروع تانية تنقل لها."_s);
    // The check has to end first: while it runs, a missing warning would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChildren<QWidget*>(u"move-courier-checking"_s).isEmpty(); }));
    EXPECT_TRUE(dialog->findChildren<QWidget*>(u"move-courier-warning"_s).isEmpty()) << "a failed count warns of nothing";
    dialog->dismiss();
}

TEST_F(BranchCourierDialogsTest, AHelpGrantSendsTheEndAWeekAfterOpeningUnlessADayIsPicked) {
    backend.on("POST", "/api/v1/staff/c1/help")
        .reply(200, R"({"data":{"id":"m2","started_at":"2024-06-01T08:00:00Z","ended_at":"2024-06-08T08:00:00Z"}})");
    const QDateTime opened = QDateTime::currentDateTime();
    auto* form = new GrantCourierHelpDialog(courierC1(), Hub::fromJson(hubRow(7)), opened);
    // 604800 seconds are 7 × 86400, a week. Passing the opening time in lets the end be compared
    // exactly.
    EXPECT_EQ(form->end(), opened.addSecs(604800));
    // The lambda captures nothing and takes the page and form as parameters, because parameters
    // are kept in the coroutine's frame, while a capture would be lost with the temporary lambda
    // at its first suspension.
    launch([](QWidget* context, GrantCourierHelpDialog* content) -> QCoro::Task<> {
        AppDialogParts parts;
        parts.content = content;
        parts.actions = content->actions();
        co_await AppDialog::run<bool>(context, std::move(parts));
    }(page_.get(), form), "Opening the help dialog");
    QPointer<AppDialog> dialog = waitForOpenDialog(*page_);
    ASSERT_NE(dialog, nullptr);
    click(dialog, u"grant-courier-help-confirm"_s);
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"اختار فرع المساعدة"_s; }));
    choose(dialog, 0);
    typeText(findByKey<QPlainTextEdit>(dialog, u"grant-courier-help-reason"_s), u"   "_s);
    click(dialog, u"grant-courier-help-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    const QList<RecordedRequest> grants = backend.requestsTo("POST", u"/api/v1/staff/c1/help"_s);
    ASSERT_EQ(grants.size(), 1);
    const Json body = Json::parse(grants.first().body.toStdString());
    EXPECT_EQ(body["hub_id"], 9);
    EXPECT_FALSE(body.contains("reason")) << "a reason of blanks is none";
    // The end counts from the opening time, not from the confirm, so time spent in the open dialog
    // does not shift it.
    EXPECT_EQ(body["ends_at"], isoDateTimeText(opened.addSecs(604800)).toStdString());
}
