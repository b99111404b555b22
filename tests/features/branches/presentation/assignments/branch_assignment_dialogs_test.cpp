/*
 * Drives the three staffing forms (change of manager, temporary help, move to another branch)
 * inside real dialogs over a test page. A test opens a form, waits for its reads to show up as
 * widgets, acts through clicks and typing, then checks the requests and the error box. The search
 * delay is driven by hand, so typing can be tested without real time passing. Dialogs are held
 * through guarded pointers, because a dialog that succeeds or is dismissed may be destroyed while
 * the test still refers to it.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/assignments/branch_assignment_dialogs.h"
#include "features/branches/presentation/assignments/branch_candidate_search.h"
#include "framework/async/launch.h"
#include "support/json_assertions.h"
#include "support/manual_wait.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Builds one page of candidates. The last_page value is what tells the form whether a further page
// exists, independently of the number of rows.
QByteArray candidates(std::initializer_list<const char*> ids, int lastPage) {
    Json rows = Json::array();
    for (const char* id : ids) rows.push_back({{"id", id}, {"full_name", std::string("Name ") + id}, {"role", "hub_manager"}});
    return QByteArray::fromStdString(Json{{"data", rows}, {"last_page", lastPage}}.dump());
}

// The company decides whether candidates can be asked for, so a test can pass nullopt to get a
// branch without one.
Hub branch7(std::optional<QString> company = u"co1"_s) {
    Hub hub = Hub::fromJson(hubRow(7));
    hub.companyId = std::move(company);
    return hub;
}

// The branch list holds 7, the branch being staffed, 8, which is inactive, and 9. That leaves 9 as
// the one place a person can be moved to.
class BranchAssignmentDialogsTest : public BranchScreenTest {
protected:
    ManualWait wait;

    void SetUp() override {
        BranchScreenTest::SetUp();
        signInAs(branchUser(UserRole::admin));
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hubRow(7), hubRow(8, "co1", false), hubRow(9)})));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        show(new QWidget, {900, 900});
    }
    // Runs the form in a dialog over the page, as the tab opens it.
    template <typename Form>
    QPointer<AppDialog> run(Form* form) {
        // The widgets are passed as parameters, not captured. A coroutine copies its parameters
        // into its own frame, whereas captures would belong to a temporary lambda that is gone
        // once the launch returns and the dialog is still open.
        launch([](QWidget* context, Form* content) -> QCoro::Task<> {
            AppDialogParts parts;
            parts.content = content;
            parts.actions = content->actions();
            co_await AppDialog::run<bool>(context, std::move(parts));
        }(page_.get(), form), "Opening a staffing dialog");
        return waitForOpenDialog(*page_);
    }
    // Waits until the dialog shows the widget of that key.
    static bool showsKey(QWidget* dialog, const char* key) {
        // The widget is looked up again on each try, because result lists are rebuilt when an
        // answer arrives and an older pointer could dangle.
        return waitUntil([&] {
            const auto* found = dialog->findChild<QWidget*>(QString::fromLatin1(key));
            return found && found->isVisible();
        });
    }
    // Counts the candidate requests sent so far, which is how the tests tell whether a search went
    // out.
    qsizetype searches() const { return backend.requestsTo("GET", u"/api/v1/profiles"_s).size(); }
    QString errorText(QWidget* dialog, const char* key) const {
        return findByKey<ThemedText>(dialog, QString::fromLatin1(key) + u"-text"_s)->text();
    }
};

}  // namespace

TEST_F(BranchAssignmentDialogsTest, ABurstOfKeysIsOneSearchAndPagingClearsTheChoice) {
    // Three answers in order: the opening list, the list for the typed search, and its second
    // page. h1 is in the first two, so h2 is what tells them apart.
    backend.on("GET", "/api/v1/profiles").reply(200, candidates({"h1", "h2"}, 2)).reply(200, candidates({"h1"}, 2))
        .reply(200, candidates({"h3"}, 2));
    auto* form = new ChangeBranchManagerDialog(branch7(), u"Boss"_s, wait.make());
    QPointer<AppDialog> dialog = run(form);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(showsKey(dialog, "candidate-h2"));
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"manager-dialog-current-text"_s)->text(), u"المدير الحالي المسند: Boss"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).first().rawQueryString,
              "company_id=co1&role=hub_manager&is_active=1&per_page=20&page=1");

    // Six characters with the spaces, so the delay restarts 6 times, and the opening search
    // remains the only one until it elapses. The text is trimmed when it is sent.
    typeText(form->search()->field(), u" Mona "_s);
    EXPECT_EQ(wait.restarts(), 6);
    EXPECT_EQ(searches(), 1) << "nothing is asked while the keys come";
    wait.elapse();
    ASSERT_TRUE(waitUntil([&] { return searches() == 2; }));
    EXPECT_EQ(backend.requests().last().queryValue(u"search"_s), u"Mona"_s);
    EXPECT_EQ(backend.requests().last().queryValue(u"page"_s), u"1"_s);
    // Wait for h2 to go first. h1 was also in the old list, so seeing h1 alone would not prove
    // that the new answer is on screen.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChildren<QWidget*>(u"candidate-h2"_s).isEmpty(); }));
    ASSERT_TRUE(showsKey(dialog, "candidate-h1"));

    auto* confirm = findByKey<AppButton>(dialog, u"manager-dialog-confirm"_s);
    EXPECT_FALSE(confirm->isEnabled());
    click(dialog, u"candidate-h1"_s);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"candidate-page"_s)->text(), u"صفحة 1، وفيه كمان"_s);
    // The choice is dropped at the click, before the answer for page 2 arrives, so a person who is
    // no longer listed cannot be confirmed.
    click(dialog, u"candidate-next"_s);
    EXPECT_FALSE(confirm->isEnabled()) << "another page, no choice";
    ASSERT_TRUE(waitUntil([&] { return searches() == 3; }));
    EXPECT_EQ(backend.requests().last().queryValue(u"page"_s), u"2"_s);
    dialog->dismiss();
}

TEST_F(BranchAssignmentDialogsTest, AManagerChangeSendsTheChoiceAndAFailureStaysInTheErrorBox) {
    // The first POST is refused and the second accepted, so one dialog goes through failure and
    // retry with the same choice and reason.
    backend.on("GET", "/api/v1/profiles").reply(200, candidates({"h1"}, 1));
    backend.on("POST", "/api/v1/hubs/7/manager")
        .reply(403, R"({"message":"unauthorized"})")
        .reply(200, R"({"data":{"id":"m-9","started_at":"2024-06-01T08:00:00Z"}})");
    QPointer<AppDialog> dialog = run(new ChangeBranchManagerDialog(branch7(), std::nullopt, wait.make()));
    ASSERT_TRUE(showsKey(dialog, "candidate-h1"));
    // With no current manager the line naming them is not built, rather than shown empty.
    EXPECT_TRUE(dialog->findChildren<QWidget*>(u"manager-dialog-current"_s).isEmpty());
    click(dialog, u"candidate-h1"_s);
    typeText(findByKey<QPlainTextEdit>(dialog, u"manager-dialog-reason"_s), u" by decision "_s);
    click(dialog, u"manager-dialog-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(dialog, u"manager-dialog-error"_s)->isVisible(); }));
    EXPECT_FALSE(errorText(dialog, "manager-dialog-error").isEmpty());
    EXPECT_TRUE(findByKey<AppButton>(dialog, u"manager-dialog-confirm"_s)->isEnabled()) << "the user can try again";

    const qsizetype before = backend.requests().size();
    click(dialog, u"manager-dialog-confirm"_s);
    // The guarded pointer turns null if the dialog has been destroyed, so both a null and a hidden
    // dialog count as closed.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/hubs/7/manager"_s).last().body,
                JsonIs(R"({"profile_id":"h1","reason":"by decision"})"));
    // The retried POST is itself one request past the earlier count, so passing that count by more
    // than one means that something was read after the save.
    EXPECT_TRUE(waitUntil([&] { return backend.requests().size() > before + 1; })) << "the branch's views read again";
}

TEST_F(BranchAssignmentDialogsTest, LocalChecksSendNothing) {
    // No profiles route exists yet at this point. The form has to show its empty state by itself,
    // with both paging buttons off.
    QPointer<AppDialog> noCompany = run(new GrantBranchHelpDialog(branch7(std::nullopt), wait.make()));
    ASSERT_TRUE(waitUntil([&] { return noCompany->findChild<QWidget*>(u"candidate-empty"_s) != nullptr; }));
    EXPECT_FALSE(findByKey<AppIconButton>(noCompany, u"candidate-previous"_s)->isEnabled());
    EXPECT_FALSE(findByKey<AppIconButton>(noCompany, u"candidate-next"_s)->isEnabled());
    EXPECT_EQ(searches(), 0) << "a branch without a company has no candidates to ask for";
    noCompany->dismiss();
    // The first dialog must be gone before the next is opened, because the helper waits for an
    // open dialog on the same page.
    ASSERT_TRUE(waitUntil([&] { return !noCompany || !noCompany->isVisible(); }));

    backend.on("GET", "/api/v1/profiles").reply(200, candidates({"h1"}, 1));
    auto* help = new GrantBranchHelpDialog(branch7(), wait.make());
    QPointer<AppDialog> dialog = run(help);
    ASSERT_TRUE(showsKey(dialog, "candidate-h1"));
    click(dialog, u"candidate-h1"_s);
    const QDateTime day = QDate::currentDate().startOfDay();
    // Start and end are the same moment, the edge of the rule: the end must lie after the start,
    // so an equal end is refused as well. A candidate is already chosen, so the period is what
    // stops the request.
    help->setPeriod(day, day);
    click(dialog, u"help-dialog-confirm"_s);
    EXPECT_TRUE(waitUntil([&] { return findByKey<QWidget>(dialog, u"help-dialog-error"_s)->isVisible(); }));
    EXPECT_EQ(errorText(dialog, "help-dialog-error"), u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/staff/h1/help"_s).isEmpty());
    dialog->dismiss();
}

TEST_F(BranchAssignmentDialogsTest, AMoveOffersTheOtherActiveBranchesAndGuardsACouriersCustodyOnlyToInform) {
    // One open runsheet and no shipments give the guard line its counts of 1 and 0. A single open
    // runsheet is enough to raise the warning.
    backend.on("GET", "/api/v1/runsheets").reply(200, listAnswer(Json::array({{{"status", "active"}}})));
    backend.on("GET", "/api/v1/shipments").reply(200, listAnswer(Json::array()));
    // The form recognises this refusal and shows its own wording about custody, so the text
    // expected further down differs from the message here.
    backend.on("POST", "/api/v1/staff/c1/move").reply(422, R"({"message":"Cannot move profile with active workload"})");
    BranchAssignmentItem courier;
    courier.profileId = u"c1"_s;
    courier.fullName = u"Mona"_s;
    courier.role = u"courier"_s;
    QPointer<AppDialog> dialog = run(new MoveStaffBranchDialog(branch7(), courier));
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"move-dialog-guard-warning"_s) != nullptr; }));
    EXPECT_EQ(findByKey<ThemedText>(dialog, u"move-dialog-guard-counts"_s)->text(), u"شيتات مفتوحة: 1 | شحنات في التوصيل: 0"_s);
    // The target list is filled from the branch read, which may finish after the guard's reads, so
    // it needs a wait of its own.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QComboBox*>(u"move-dialog-target"_s) != nullptr; }));
    auto* targets = findByKey<QComboBox>(dialog, u"move-dialog-target"_s);
    EXPECT_EQ(targets->count(), 1);
    EXPECT_EQ(targets->currentText(), u"Hub 9"_s);
    auto* confirm = findByKey<AppButton>(dialog, u"move-dialog-confirm"_s);
    EXPECT_TRUE(confirm->isEnabled()) << "the guard informs; the server decides";
    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return findByKey<QWidget>(dialog, u"move-dialog-error"_s)->isVisible(); }));
    EXPECT_EQ(errorText(dialog, "move-dialog-error"), u"Cannot reassign account while active runsheets or shipments remain in custody."_s);
    dialog->dismiss();
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));

    // Remembers the reads made for the courier, because the backend keeps its record across both
    // dialogs and the second must add none.
    const qsizetype runsheetReads = backend.requestsTo("GET", u"/api/v1/runsheets"_s).size();
    courier.role = u"operation"_s;
    QPointer<AppDialog> staff = run(new MoveStaffBranchDialog(branch7(), courier));
    ASSERT_TRUE(waitUntil([&] { return staff->findChild<QComboBox*>(u"move-dialog-target"_s) != nullptr; }));
    // Checked after the target list has appeared, when the form has had time to load; right after
    // opening, a missing box would prove little.
    EXPECT_TRUE(staff->findChildren<QWidget*>(u"move-dialog-guard-box"_s).isEmpty()) << "no custody guard for staff";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/runsheets"_s).size(), runsheetReads);
    staff->dismiss();
}
