/*
 * Drives the two dialogs of the branch administration page, one that names a branch's official
 * manager and one that grants temporary staff help, against a scripted backend. Each test
 * registers its replies first, opens a dialog, waits until the choice lists have arrived, fills
 * the fields and presses the confirm button. It then compares what the dialog shows with the
 * requests the backend recorded. Replies held by a gate let a test look at the state between a
 * press and its answer. Request counts run on through a test, so a count of 2 means the first read
 * plus one refresh.
 */
#include "core/utils/friendly_error_message.h"
#include "core/utils/iso_date_time.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/data/repositories/branch_error_codes.h"
#include "features/branches/presentation/management/assign_official_manager_dialog.h"
#include "features/branches/presentation/management/branch_management_screen.h"
#include "features/branches/presentation/management/grant_staff_help_dialog.h"
#include "features/branches/presentation/management/management_hub_card.h"
#include "framework/async/launch.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// A null company or an empty hub leaves its key out of the row instead of sending null. With hub 4
// the manager dialog lists "Mona (فرع 4)"; without a hub the entry is the bare name.
Json managementCandidateRow(const char* id, const char* name, const char* company, std::optional<qint64> hub = std::nullopt) {
    Json row{{"id", id}, {"full_name", name}};
    if (company) row["company_id"] = company;
    if (hub) row["hub_id"] = *hub;
    return row;
}

QStringList comboItems(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// The snackbar test expects the day 2024/6/8 from this answer although its dialog was opened at
// the present time, so the day shown there is the backend's end and not the one in the dialog's
// fields.
constexpr char grantAnswer[] =
    R"({"data":{"id":"m2","user_id":"p5","branch_id":9,"started_at":"2024-06-01T08:00:00Z","ended_at":"2024-06-08T08:00:00"}})";

// The administration page of an administrator over branches 7 (managed by p9), 8 and 9.
class BranchManagementDialogsTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        // Giving branch 7 the manager p9 is what lets a test see that the present manager is
        // missing from the choices. Tests that need another hub list must clear this route before
        // adding their own reply.
        Json hubs = Json::array({hubRow(7), hubRow(8), hubRow(9)});
        hubs[0]["manager_id"] = "p9";
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(hubs));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/staff-scope-report").reply(200, listAnswer(Json::array()));
        signInAs(branchUser(UserRole::admin));
        useBranchErrorMessages();
    }
    void TearDown() override {
        // The classifier is set through a free function and not through the fixture, so it is
        // emptied here to keep the branch messages out of tests that run later in the same
        // process.
        setFriendlyErrorClassifier({});
        BranchScreenTest::TearDown();
    }
    int requestsTo(const char* method, const char* path) const {
        return int(backend.requestsTo(method, QString::fromLatin1(path)).size());
    }
    // The page on its first tab, the manager dialog of branch 7 opened from its card.
    AppDialog* openAssign() {
        auto& screen = show(new BranchManagementScreen, {1200, 900});
        QWidget* assign = nullptr;
        // Ready means that the parity list was asked for, three cards exist and the last one shows
        // its assign button. The button is looked up anew in each poll, because cards may be
        // rebuilt as lists arrive.
        const bool shown = waitUntil([&] {
            if (requestsTo("GET", "/api/v1/hubs/parity") == 0) return false;
            QCoreApplication::processEvents();
            const QList<ManagementHubCard*> cards = screen.findChildren<ManagementHubCard*>();
            assign = cards.isEmpty() ? nullptr : cards.last()->findChild<QWidget*>(u"management-hub-assign"_s);
            return cards.size() == 3 && assign && assign->isVisible();
        });
        // A null result tells the caller that the page never became ready, which is why the tests
        // assert on the dialog before using it. The first card belongs to branch 7, the first row
        // of the hub list.
        if (!shown) return nullptr;
        click(screen.findChildren<ManagementHubCard*>().first(), u"management-hub-assign"_s);
        return waitForOpenDialog(*page_);
    }
    // The help dialog over a blank page, opened at `openedAt`.
    AppDialog* openGrant(QDateTime openedAt) {
        show(new QWidget, {900, 800});
        auto* form = new GrantStaffHelpDialog(std::move(openedAt));
        // The lambda captures nothing and takes both pointers as parameters. A coroutine keeps its
        // parameters in its own frame, while captures would die with the temporary lambda at the
        // first suspension.
        launch([](QWidget* context, GrantStaffHelpDialog* content) -> QCoro::Task<> {
            AppDialogParts parts;
            parts.content = content;
            parts.actions = content->actions();
            co_await AppDialog::run<QDateTime>(context, std::move(parts));
        }(page_.get(), form), "Opening the help dialog");
        return waitForOpenDialog(*page_);
    }
    static QComboBox* combo(QWidget* dialog, const char* key) { return findByKey<QComboBox>(dialog, QString::fromLatin1(key)); }
    // Waits for an exact number of entries, since the lists are filled by a reply that arrives
    // after the dialog opens. Choosing index 0 before that would select nothing, so tests call
    // this ahead of setCurrentIndex.
    static bool filled(QWidget* dialog, const char* key, int count) {
        return waitUntil([&] {
            auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(key));
            return box && box->isVisible() && box->count() == count;
        });
    }
    static QString errorLine(QWidget* dialog, const char* key) {
        auto* line = findByKey<ThemedText>(dialog, QString::fromLatin1(key));
        // A hidden line counts as no error, whatever text it may still hold. Tests can therefore
        // wait for a non-empty result to learn that an error is really on screen.
        return line->isVisible() ? line->text() : QString();
    }
};

}  // namespace

TEST_F(BranchManagementDialogsTest, TheManagerDialogOffersTheOtherHubManagersAndARefusalStaysUnderTheFields) {
    ScopedLanguage arabic(u"ar"_s);
    backend.on("GET", "/api/v1/profiles")
        .reply(200, listAnswer(Json::array({managementCandidateRow("p1", "Mona", "co1", 4), managementCandidateRow("p9", "Current", "co1"),
                                            managementCandidateRow("p3", "Sara", nullptr)})));
    // The replies are used in the order given: the first press meets the 422 and the second one,
    // on the same open dialog, the 200.
    backend.on("POST", "/api/v1/hubs/7/manager")
        .reply(422, R"({"message":"Target profile must hold hub_manager role"})")
        .reply(200, R"({"data":{"id":"m1","branch_id":7,"user_id":"p1"}})");
    QPointer<AppDialog> dialog = openAssign();
    ASSERT_NE(dialog, nullptr);
    // Three candidates are sent but two are expected, because p9 already manages branch 7. Sara
    // has neither a company nor a hub and is still offered.
    ASSERT_TRUE(filled(dialog, "assign-manager-choices", 2));
    EXPECT_EQ(comboItems(combo(dialog, "assign-manager-choices")), (QStringList{u"Mona (فرع 4)"_s, u"Sara"_s}))
        << "the current manager is left out";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).last().queryValue(u"role"_s), u"hub_manager"_s);
    auto* confirm = findByKey<AppButton>(dialog, u"assign-manager-confirm"_s);
    EXPECT_FALSE(confirm->isEnabled()) << "nobody chosen yet";

    combo(dialog, "assign-manager-choices")->setCurrentIndex(0);
    EXPECT_TRUE(confirm->isEnabled());
    typeText(findByKey<QPlainTextEdit>(dialog, u"assign-manager-reason"_s), u"  covers the branch "_s);
    click(dialog, u"assign-manager-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return !errorLine(dialog, "assign-manager-error").isEmpty(); }));
    // The backend's English sentence is not shown as it came; the error line carries the message
    // that the branch classifier picks for it in the current language.
    EXPECT_EQ(errorLine(dialog, "assign-manager-error"), u"الحساب ده دوره ميسمحش بكده."_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(confirm->isEnabled()) << "the saving flag is cleared";
    EXPECT_EQ(requestsTo("GET", "/api/v1/hubs"), 1) << "a refusal reads nothing again";

    // A combo box signals only a real change of index, and 0 is already selected. Moving to 1
    // triggers the clearing, and moving back to 0 makes the second press send p1 again.
    combo(dialog, "assign-manager-choices")->setCurrentIndex(1);
    EXPECT_TRUE(errorLine(dialog, "assign-manager-error").isEmpty()) << "a new choice clears the error";
    combo(dialog, "assign-manager-choices")->setCurrentIndex(0);
    click(dialog, u"assign-manager-confirm"_s);
    // The dialog may be hidden or already deleted when the poll looks. QPointer turns null on
    // deletion, so both outcomes count as closed without touching a dead object.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم تعيين المدير الرسمي وتحديث الفرع"_s; }));
    const QList<RecordedRequest> posts = backend.requestsTo("POST", u"/api/v1/hubs/7/manager"_s);
    ASSERT_EQ(posts.size(), 2);
    // The reason was typed with blanks around it and before the refusal. The body shows that the
    // blanks are trimmed and that the text outlives the failed attempt.
    EXPECT_THAT(posts.last().body, JsonIs(R"({"profile_id":"p1","reason":"covers the branch"})"));
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/hubs") == 2 && requestsTo("GET", "/api/v1/hubs/parity") == 2;
    })) << "the branches and their parity are read again";
}

TEST_F(BranchManagementDialogsTest, ADoublePressSendsOneAssignmentAndTheButtonSaysItIsSaving) {
    backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array({managementCandidateRow("p1", "Mona", "co1")})));
    // The gate keeps the answer back until release, so the dialog stays in its saving state long
    // enough for the second press and for the checks on the button.
    ReplyGate held;
    backend.on("POST", "/api/v1/hubs/7/manager").reply(FakeReply(200, R"({"data":{"id":"m1"}})").heldBy(held));
    QPointer<AppDialog> dialog = openAssign();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(filled(dialog, "assign-manager-choices", 1));
    combo(dialog, "assign-manager-choices")->setCurrentIndex(0);
    auto* confirm = findByKey<AppButton>(dialog, u"assign-manager-confirm"_s);
    click(confirm);
    click(confirm);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", "/api/v1/hubs/7/manager") == 1; }));
    EXPECT_EQ(confirm->text(), u"جاري التعيين..."_s);
    EXPECT_FALSE(confirm->isEnabled());
    // Calling submit directly goes around the disabled button, so this tests the guard inside the
    // method itself. The count after closing must still be 1; without that guard a second POST
    // would be recorded.
    launch(dialog->findChild<AssignOfficialManagerDialog*>()->submit(), "A second submit while saving");
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(requestsTo("POST", "/api/v1/hubs/7/manager"), 1);
}

TEST_F(BranchManagementDialogsTest, AnAssignmentStillRunningWhenItsDialogClosesTakesEffectWithoutASnackbar) {
    backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array({managementCandidateRow("p1", "Mona", "co1")})));
    ReplyGate held;
    backend.on("POST", "/api/v1/hubs/7/manager").reply(FakeReply(200, R"({"data":{"id":"m1"}})").heldBy(held));
    QPointer<AppDialog> dialog = openAssign();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(filled(dialog, "assign-manager-choices", 1));
    combo(dialog, "assign-manager-choices")->setCurrentIndex(0);
    click(dialog, u"assign-manager-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", "/api/v1/hubs/7/manager") == 1; }));
    // The order matters: the dialog goes away while the POST is still held, and the answer is let
    // through afterwards. The code that resumes then has no open dialog to report to.
    dialog->dismiss();
    held.release();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/hubs/parity") == 2; })) << "the controller still refreshes";
    // A snackbar raised by the resumed code could still be waiting in the event queue. Running the
    // queue first gives it the chance to appear, so that the check for none means something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(lastSnack().isEmpty()) << lastSnack().toStdString();
    EXPECT_EQ(requestsTo("GET", "/api/v1/hubs"), 1) << "the closed dialog reads nothing itself";
}

TEST_F(BranchManagementDialogsTest, ACandidateListThatFailsShowsItsRedLineInsteadOfTheFields) {
    backend.on("GET", "/api/v1/profiles").reply(500, R"({"message":"down"})");
    AppDialog* dialog = openAssign();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return findByKey<ThemedText>(dialog, u"assign-manager-candidates-error"_s)->isVisible(); }));
    // Just the prefix is compared, because the rest of the line depends on how the failure is
    // worded.
    EXPECT_TRUE(findByKey<ThemedText>(dialog, u"assign-manager-candidates-error"_s)->text().startsWith(u"المرشحين ماتحملوش: "_s));
    EXPECT_FALSE(combo(dialog, "assign-manager-choices")->isVisible());
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"assign-manager-confirm"_s)->isEnabled());
    dialog->dismiss();
}

TEST_F(BranchManagementDialogsTest, FailedAccountAndBranchListsEachShowTheirRedLineAndKeepTheGrantDisabled) {
    backend.on("GET", "/api/v1/profiles").reply(500, R"({"message":"down"})");
    // The list from SetUp has to be cleared first, as replies are served in order and the earlier
    // 200 would otherwise answer this read.
    backend.on("GET", "/api/v1/hubs").clear().reply(500, R"({"message":"down"})");
    AppDialog* dialog = openGrant(QDateTime::currentDateTime());
    ASSERT_NE(dialog, nullptr);
    struct Line {
        const char* key;
        QString prefix;
    };
    for (const Line& line : {Line{"grant-help-accounts-error", u"الحسابات ماتحملتش: "_s},
                             Line{"grant-help-hubs-error", u"الفروع ماتحملتش: "_s}}) {
        SCOPED_TRACE(line.key);
        ThemedText* text = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // findChild may return null while the line is not built yet, so the poll checks the
            // pointer before it asks for visibility.
            text = dialog->findChild<ThemedText*>(QString::fromLatin1(line.key));
            return text && text->isVisible();
        }));
        EXPECT_TRUE(text->text().startsWith(line.prefix)) << text->text().toStdString();
    }
    EXPECT_FALSE(findByKey<AppButton>(dialog, u"grant-help-confirm"_s)->isEnabled());
    EXPECT_TRUE(findByKey<QComboBox>(dialog, u"grant-help-role"_s)->isEnabled()) << "the other fields stay usable";
    dialog->dismiss();
}

TEST_F(BranchManagementDialogsTest, ChangingTheRoleEmptiesTheAccountAndAGrantSendsTheChosenPeriod) {
    // Two replies because the accounts are read once per role: the first answers the role selected
    // on opening, the second the read that follows the change of role.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, listAnswer(Json::array({managementCandidateRow("c1", "Courier One", "co1", 7)})))
        .reply(200, listAnswer(Json::array({managementCandidateRow("p5", "Manager Five", "co1"), managementCandidateRow("p6", "Six", "co1")})));
    backend.on("POST", "/api/v1/staff/p5/help").reply(200, grantAnswer);
    const QDateTime opened = QDateTime::currentDateTime();
    QPointer<AppDialog> dialog = openGrant(opened);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(filled(dialog, "grant-help-account", 1));
    ASSERT_TRUE(filled(dialog, "grant-help-hub", 3));
    EXPECT_EQ(comboItems(combo(dialog, "grant-help-role")), (QStringList{u"مندوب"_s, u"مدير فرع"_s, u"تشغيل"_s}));
    EXPECT_EQ(comboItems(combo(dialog, "grant-help-account")), QStringList{u"Courier One (home: branch 7)"_s});
    EXPECT_EQ(combo(dialog, "grant-help-hub")->itemText(0), u"Hub 7 (Cairo)"_s);
    auto* grant = findByKey<AppButton>(dialog, u"grant-help-confirm"_s);
    combo(dialog, "grant-help-account")->setCurrentIndex(0);
    EXPECT_FALSE(grant->isEnabled()) << "no host branch yet";
    combo(dialog, "grant-help-hub")->setCurrentIndex(2);
    EXPECT_TRUE(grant->isEnabled());

    // Changing the role drops the account but keeps the host branch. This shows further down,
    // where picking an account alone enables the button again and the body carries hub 9, chosen
    // here by index 2.
    combo(dialog, "grant-help-role")->setCurrentIndex(1);
    EXPECT_FALSE(grant->isEnabled()) << "the account of the other role is gone";
    ASSERT_TRUE(filled(dialog, "grant-help-account", 2));
    EXPECT_EQ(combo(dialog, "grant-help-account")->currentIndex(), -1);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).last().queryValue(u"role"_s), u"hub_manager"_s);
    combo(dialog, "grant-help-account")->setCurrentIndex(0);
    EXPECT_TRUE(grant->isEnabled());
    // The end starts out seven days after the opening time. Month and day are printed without a
    // leading zero, so 8 June 2024 would read 2024/6/8.
    EXPECT_EQ(findByKey<AppButton>(dialog, u"grant-help-end"_s)->text(),
              u"إلى: %1/%2/%3"_s.arg(opened.addDays(7).date().year()).arg(opened.addDays(7).date().month()).arg(opened.addDays(7).date().day()));
    typeText(findByKey<QPlainTextEdit>(dialog, u"grant-help-reason"_s), u"   "_s);
    click(grant);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    const QList<RecordedRequest> grants = backend.requestsTo("POST", u"/api/v1/staff/p5/help"_s);
    ASSERT_EQ(grants.size(), 1);
    const Json body = Json::parse(grants.first().body.toStdString());
    EXPECT_EQ(body["hub_id"], 9);
    // 604800 seconds are 7 × 24 × 3600. The body must carry the same time of opening that the test
    // handed in, which is why the dialog takes it as a parameter instead of asking the clock.
    EXPECT_EQ(body["ends_at"], isoDateTimeText(opened.addSecs(604800)).toStdString());
    EXPECT_FALSE(body.contains("reason")) << "a reason of blanks is none";
}

TEST_F(BranchManagementDialogsTest, TheSameDayAsStartAndEndFailsWithTheBranchMessageAndSendsNothing) {
    ScopedLanguage arabic(u"ar"_s);
    backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array({managementCandidateRow("p5", "Five", "co1")})));
    const QDateTime opened = QDateTime::currentDateTime();
    QPointer<AppDialog> dialog = openGrant(opened);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(filled(dialog, "grant-help-account", 1));
    ASSERT_TRUE(filled(dialog, "grant-help-hub", 3));
    combo(dialog, "grant-help-account")->setCurrentIndex(0);
    combo(dialog, "grant-help-hub")->setCurrentIndex(1);

    struct Pick {
        const char* button;
        const char* prefix;
    };
    // Both ends are set to the opening day through the calendar, start first. The default end lies
    // a week later, so without the second pick the period would be valid and the grant would be
    // sent.
    for (const Pick& pick : {Pick{"grant-help-start", "management-help-start"}, Pick{"grant-help-end", "management-help-end"}}) {
        SCOPED_TRACE(pick.button);
        click(dialog, QString::fromLatin1(pick.button));
        QCalendarWidget* calendar = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The calendar is searched from the page and not from the help dialog, because it
            // opens in a dialog of its own. Its parts are named after the prefix, for example
            // management-help-start-calendar and management-help-start-ok.
            calendar = page_->findChild<QCalendarWidget*>(QString::fromLatin1(pick.prefix) + u"-calendar"_s);
            return calendar && calendar->isVisible();
        }));
        calendar->setSelectedDate(opened.date());
        click(page_.get(), QString::fromLatin1(pick.prefix) + u"-ok"_s);
        ASSERT_TRUE(waitUntil([&] { return !calendar || !calendar->isVisible(); }));
    }
    const QString day = u"%1/%2/%3"_s.arg(opened.date().year()).arg(opened.date().month()).arg(opened.date().day());
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(dialog, u"grant-help-end"_s)->text() == u"إلى: "_s + day; }));
    EXPECT_EQ(findByKey<AppButton>(dialog, u"grant-help-start"_s)->text(), u"من: "_s + day);
    click(dialog, u"grant-help-confirm"_s);
    // This refusal comes from the dialog and not from the backend: the error appears while the
    // count of POSTs below stays at 0. The button stays enabled, so the user can correct the dates
    // and press again.
    ASSERT_TRUE(waitUntil([&] { return !errorLine(dialog, "grant-help-error").isEmpty(); }));
    EXPECT_EQ(errorLine(dialog, "grant-help-error"), u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(findByKey<AppButton>(dialog, u"grant-help-confirm"_s)->isEnabled());
    EXPECT_EQ(requestsTo("POST", "/api/v1/staff/p5/help"), 0);
    dialog->dismiss();
}

TEST_F(BranchManagementDialogsTest, AGrantFromTheHelpTabEndsInTheSnackbarWithItsEndDay) {
    // The id holds a slash and a question mark on purpose. Put into a path as they are, the first
    // would split the segment and the second would start a query.
    backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array({managementCandidateRow("p5/x?y", "Five", "co1")})));
    ReplyGate held;
    backend.on("POST", "/api/v1/staff/p5/x?y/help").reply(FakeReply(200, grantAnswer).heldBy(held));
    auto& screen = show(new BranchManagementScreen, {1200, 900});
    click(&screen, u"app_workspace_tab_1"_s);
    click(shownByKey(&screen, u"management-help-grant"_s));
    QPointer<AppDialog> dialog = waitForOpenDialog(*page_);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(filled(dialog, "grant-help-account", 1));
    ASSERT_TRUE(filled(dialog, "grant-help-hub", 3));
    combo(dialog, "grant-help-account")->setCurrentIndex(0);
    combo(dialog, "grant-help-hub")->setCurrentIndex(0);
    auto* grant = findByKey<AppButton>(dialog, u"grant-help-confirm"_s);
    click(grant);
    click(grant);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("POST", "/api/v1/staff/p5/x?y/help") == 1; }));
    EXPECT_EQ(grant->text(), u"جاري المنح..."_s);
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم منح المساعدة حتى 2024/6/8"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(requestsTo("POST", "/api/v1/staff/p5/x?y/help"), 1);
    // The routes above are matched by the decoded path, which cannot tell an encoded slash from a
    // plain one. The raw path shows it: "/" must become %2F and "?" must become %3F.
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/staff/p5/x?y/help"_s).first().rawPath, "/api/v1/staff/p5%2Fx%3Fy/help")
        << "the account id is one encoded segment";
    EXPECT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/branch-memberships") == 2; }))
        << "the memberships are read again";
}
