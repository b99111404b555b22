/*
 * Tests the staff scope triage screen against a fake backend: who may open it, how the report
 * becomes sorted and worded rows, and how the classify dialog checks, sends and reports a choice.
 * The fixture's open() sets the report answer, signs a user in and shows the page; openClassify()
 * then presses a row's button and hands back the dialog. Answers have to be set before the page is
 * shown, because showing it starts the report read. Widgets are looked up by key, and the requests
 * recorded by the backend show what was sent or held back.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/data/repositories/branch_error_codes.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/staff/staff_scope_triage_screen.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <QtCore/QPointer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Builds one report row from three base fields, then copies the extras over them key by key. An
// extra with the same key as a base field would replace it, and a field not passed is absent from
// the JSON rather than null.
Json scopeRow(const char* profileId, const char* name, const char* role, Json extra = Json::object()) {
    Json row{{"profile_id", profileId}, {"full_name", name}, {"role", role}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// Two operation users waiting (one on branch 3, one without any branch), a classified one and a
// finance user without a scope, who counts as done.
Json mixedReport() {
    // The server order here is p1, p3, p2, p4, with a done user between the two waiting ones. The
    // screen is expected to show p1, p2, p3, p4, so one that kept the server order would fail the
    // order test.
    return Json::array(
        {scopeRow("p1", "Mona", "operation", {{"hub_id", 3}, {"expected_scope", "branch"}}),
         scopeRow("p3", "Omar", "operation", {{"hub_id", 4}, {"staff_scope", "branch"}, {"triage_status", "OK"}}),
         scopeRow("p2", "Sara", "operation", {{"expected_scope", "branch"}}), scopeRow("p4", "Hany", "finance")});
}

class StaffScopeTriageScreenTest : public BranchScreenTest {
protected:
    void SetUp() override {
        BranchScreenTest::SetUp();
        useBranchErrorMessages();  // as the application does at start
        // This path and the next one answer with empty lists; the tests below set the scope report
        // themselves and make no check on these two.
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    }
    // Can be called more than once in a test: clear() drops the report answer of the previous
    // call, so the new page gets the report passed here. The missing heading is recorded with
    // EXPECT because a gtest ASSERT needs a function returning void, and this one returns the
    // screen.
    StaffScopeTriageScreen& open(const Json& report = mixedReport(), UserRole role = UserRole::admin) {
        backend.on("GET", "/api/v1/staff-scope-report").clear().reply(200, listAnswer(report));
        signInAs(branchUser(role));
        auto& screen = show(new StaffScopeTriageScreen, {1000, 800});
        EXPECT_NE(shownByKey(&screen, u"staff-scope-heading"_s), nullptr);
        return screen;
    }
    qsizetype reportReads() const { return backend.requestsTo("GET", u"/api/v1/staff-scope-report"_s).size(); }
    // Reads the profile ids off the object names, so "staff-scope-row-p1" gives "p1". The order is
    // that of the widget tree, not of positions on the screen.
    QStringList rowOrder() const {
        QStringList order;
        for (QWidget* row : page_->findChildren<QWidget*>(QRegularExpression(u"^staff-scope-row-"_s)))
            order << row->objectName().mid(QString(u"staff-scope-row-"_s).size());
        return order;
    }
    // The classify button has the same key in each pending row, so the search starts from the row
    // and not from the page. The row must be a pending one, since a done row has no such button.
    AppDialog* openClassify(const QString& profileId) {
        QWidget* row = findByKey<QWidget>(page_.get(), u"staff-scope-row-"_s + profileId);
        click(findByKey<QWidget>(row, u"staff-scope-classify"_s));
        return waitForOpenDialog(*page_);
    }
    // A hidden error line counts as no error: whatever text it still holds is returned as an empty
    // string. The dialog must still exist when this is called.
    static QString errorLine(AppDialog* dialog) {
        auto* line = findByKey<QLabel>(dialog, u"staff-scope-error"_s);
        return line->isVisible() ? line->text() : QString();
    }
};

}  // namespace

TEST_F(StaffScopeTriageScreenTest, OnlyALoadedAdministratorOrPlatformOwnerSeesTheReportAndNothingIsReadBeforehand) {
    backend.on("GET", "/api/v1/staff-scope-report").reply(200, listAnswer(mixedReport()));
    const struct {
        const char* name;
        // A function and not a finished override, so each case builds its own just before its
        // scope is entered.
        std::function<ProviderOverride()> profile;
        bool opens;
    } cases[] = {
        {"nobody signed in", [] { return userProfileProvider.overrideWithValue(std::optional<UserProfile>()); }, false},
        {"operation",
         [] { return userProfileProvider.overrideWithValue(std::optional(branchUser(UserRole::operation))); }, false},
        {"hub manager",
         [] { return userProfileProvider.overrideWithValue(std::optional(branchUser(UserRole::hubManager))); }, false},
        {"finance", [] { return userProfileProvider.overrideWithValue(std::optional(branchUser(UserRole::finance))); },
         false},
        {"profile read failed",
         [] {
             return userProfileProvider.overrideWith([](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
                 throw std::runtime_error("profile down");
                 // Never reached, but it makes the lambda a coroutine. Without it the exception
                 // would leave the lambda at the call instead of being carried by the task as a
                 // failed read.
                 co_return std::nullopt;
             });
         },
         false},
        {"admin", [] { return userProfileProvider.overrideWithValue(std::optional(branchUser(UserRole::admin))); },
         true},
        {"platform owner",
         [] { return userProfileProvider.overrideWithValue(std::optional(branchUser(UserRole::platformOwner))); },
         true},
    };
    // The backend's count runs on across the cases, so this is a running total: 0 through the
    // refused profiles, 1 after the admin and 2 after the platform owner.
    qsizetype reads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile override has to be in force before the screen is built, because the screen
        // decides by it whether to read the report.
        enterScope({c.profile()});
        show(new StaffScopeTriageScreen);
        if (c.opens) {
            ++reads;
            ASSERT_NE(shownByKey(page_.get(), u"staff-scope-heading"_s), nullptr);
            EXPECT_TRUE(page_->findChildren<QWidget*>(u"staff-scope-admin-only"_s).isEmpty());
        } else {
            auto* notice = shownByKey<ThemedText>(page_.get(), u"staff-scope-admin-only"_s);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->text(), u"Scope classification is available to administration only."_s);
            EXPECT_TRUE(page_->findChildren<QWidget*>(u"staff-scope-heading"_s).isEmpty());
        }
        // Waits for the expected read to arrive, then compares exactly, so a page that read the
        // report twice fails as well.
        ASSERT_TRUE(waitUntil([&] { return reportReads() >= reads; }));
        EXPECT_EQ(reportReads(), reads) << "a closed page read the report";
    }
}

// A gate holds the profile back. Until it opens, the page shows the same notice as for a refused
// role; afterwards it must change over by itself and read the report once.
TEST_F(StaffScopeTriageScreenTest, AProfileStillLoadingReadsNothingUntilItTurnsOutAnAdministrator) {
    backend.on("GET", "/api/v1/staff-scope-report").reply(200, listAnswer(mixedReport()));
    // The provider keeps a reference to this gate, so it must live until the profile has been
    // read.
    test::Gate profileRead;
    enterScope({userProfileProvider.overrideWith(
        [&profileRead](Ref&) { return test::afterGate(profileRead, std::optional(branchUser(UserRole::admin))); })});
    show(new StaffScopeTriageScreen);
    ASSERT_NE(shownByKey(page_.get(), u"staff-scope-admin-only"_s), nullptr);
    // Lets queued work run first; a read that was queued but not yet sent would otherwise escape
    // the check for zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(reportReads(), 0);
    profileRead.open();
    ASSERT_NE(shownByKey(page_.get(), u"staff-scope-heading"_s), nullptr);
    EXPECT_EQ(reportReads(), 1);
}

// Pending means an operation user without a classification: p1 and p2. p4 shows the status
// UNCLASSIFIED too, yet counts as done because the role is finance, which gives 2 waiting and 2
// done.
TEST_F(StaffScopeTriageScreenTest, PendingOperationUsersComeFirstAndEveryRowSaysWhereItStands) {
    ScopedLanguage english(u"en"_s);
    open();
    EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"staff-scope-heading"_s)->text(),
              u"Awaiting classification: 2 · done: 2"_s);
    // The waiting group comes first, and inside each group the rows keep the report's order: p1
    // before p2, then p3 before p4.
    EXPECT_EQ(rowOrder(), (QStringList{u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s}));
    EXPECT_TRUE(findByKey<QWidget>(page_.get(), u"staff-scope-divider"_s)->isVisible());
    // Shows the words used for absent fields: no hub_id reads "None", no staff_scope reads
    // "Unclassified (allowed)" and no triage_status reads "UNCLASSIFIED".
    const struct {
        const char* profileId;
        const char* details;
        bool done;
    } rows[] = {
        {"p1", "Role: operation · Branch: 3 · Scope: Unclassified (allowed) · Status: UNCLASSIFIED", false},
        {"p2", "Role: operation · Branch: None · Scope: Unclassified (allowed) · Status: UNCLASSIFIED", false},
        {"p3", "Role: operation · Branch: 4 · Scope: branch · Status: OK", true},
        {"p4", "Role: finance · Branch: None · Scope: Unclassified (allowed) · Status: UNCLASSIFIED", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.profileId);
        QWidget* row = findByKey<QWidget>(page_.get(), u"staff-scope-row-"_s + QString::fromLatin1(r.profileId));
        EXPECT_EQ(findByKey<ThemedText>(row, u"staff-scope-details"_s)->text(), QString::fromUtf8(r.details));
        // The done mark and the classify button exclude each other, so a row has one or the other.
        EXPECT_EQ(!row->findChildren<QWidget*>(u"staff-scope-done"_s).isEmpty(), r.done);
        EXPECT_EQ(!row->findChildren<QWidget*>(u"staff-scope-classify"_s).isEmpty(), !r.done);
    }
}

// The divider belongs to the pending group and goes when that group is empty, even if done rows
// remain. In the second case a staff_scope without any triage_status is enough to count as done.
TEST_F(StaffScopeTriageScreenTest, WithoutPendingEntriesThereIsNoDividerAndAnEmptyReportCountsNothing) {
    const struct {
        const char* name;
        Json report;
        const char* heading;
        int rows;
    } cases[] = {
        {"empty report", Json::array(), "Awaiting classification: 0 · done: 0", 0},
        {"everyone classified", Json::array({scopeRow("p3", "Omar", "operation", {{"staff_scope", "company"}})}),
         "Awaiting classification: 0 · done: 1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.report);
        EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"staff-scope-heading"_s)->text(), QString::fromUtf8(c.heading));
        EXPECT_TRUE(page_->findChildren<QWidget*>(u"staff-scope-divider"_s).isEmpty());
        EXPECT_EQ(rowOrder().size(), c.rows);
    }
}

TEST_F(StaffScopeTriageScreenTest, AFailedReportShowsItsFriendlyMessageAfterTheNotice) {
    // Set up by hand, because open() would register a successful answer and expect the heading.
    backend.on("GET", "/api/v1/staff-scope-report").reply(500, R"({"message":"boom"})");
    signInAs(branchUser(UserRole::admin));
    show(new StaffScopeTriageScreen);
    QWidget* error = shownByKey(page_.get(), u"async_error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(errorMessage(error).startsWith(u"The report did not load: "_s)) << errorMessage(error).toStdString();
    EXPECT_GT(errorMessage(error).size(), QString(u"التقرير ماتحملش: "_s).size());
}

TEST_F(StaffScopeTriageScreenTest, ABranchScopeWithoutABranchIsRefusedLocallyAndTheCompanyScopeIsSaved) {
    backend.on("POST", "/api/v1/staff/p2/scope").reply(200, R"({"data":{"ok":true}})");
    open();
    // A QPointer turns null when the dialog is deleted, so the later wait can test it whether the
    // dialog has been hidden or already destroyed.
    QPointer<AppDialog> dialog = openClassify(u"p2"_s);
    ASSERT_TRUE(dialog);
    auto* choice = findByKey<QComboBox>(dialog, u"staff-scope-choice"_s);
    EXPECT_EQ(choice->currentData().toString(), u"branch"_s) << "the server's expected scope comes first";
    EXPECT_EQ(choice->itemText(1), u"Branch (must be on a branch first)"_s);
    // Index 0 is the company scope and index 1 the branch scope. For p2, who has no branch, the
    // branch entry is disabled and still the current one, so Save can be pressed on a scope that
    // is not allowed.
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(choice->model())->item(1)->isEnabled());

    click(dialog, u"staff-scope-save"_s);
    EXPECT_EQ(errorLine(dialog), u"نطاق الفرع يتطلب تعيين فرع صالح أولا."_s);
    // Gives a wrongly started request the chance to reach the backend before its absence is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/staff/p2/scope"_s).isEmpty());

    choice->setCurrentIndex(0);
    EXPECT_EQ(errorLine(dialog), QString()) << "a choice clears the error";
    typeText(findByKey<QPlainTextEdit>(dialog, u"staff-scope-reason"_s), u"  head office  "_s);
    click(dialog, u"staff-scope-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    ASSERT_EQ(backend.requestsTo("POST", u"/api/v1/staff/p2/scope"_s).size(), 1);
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/staff/p2/scope"_s).first().body, JsonIs(R"({"scope":"company"})"));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم حفظ التصنيف"_s; }));
    // The first read came from open(), the second follows the save.
    ASSERT_TRUE(waitUntil([&] { return reportReads() == 2; })) << "the report is read again after the save";
}

// Either a hub_id (p1) or an active primary membership (p5) unlocks the branch entry; p2 has
// neither. p5 also has no expected_scope, and there the dialog starts on company, while p1 and p2
// start on the expected branch.
TEST_F(StaffScopeTriageScreenTest, ABranchOrMembershipAllowsTheBranchScopeAndTheDialogStartsOnTheExpectedOne) {
    Json report = mixedReport();
    report.push_back(scopeRow("p5", "Laila", "operation", {{"has_active_primary_membership", true}}));
    open(report);
    const struct {
        const char* profileId;
        const char* scope;
        const char* subtitle;
    } cases[] = {
        {"p1", "branch", "A valid branch anchor exists."},
        {"p5", "company", "A valid branch anchor exists."},
        {"p2", "branch",
         "This account is on no branch. Move it to a branch or make it a helper first, then set the branch scope."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profileId);
        QPointer<AppDialog> dialog = openClassify(QString::fromLatin1(c.profileId));
        ASSERT_TRUE(dialog);
        auto* choice = findByKey<QComboBox>(dialog, u"staff-scope-choice"_s);
        EXPECT_EQ(choice->currentData().toString(), QString::fromLatin1(c.scope));
        const bool branchAllowed = QString::fromLatin1(c.profileId) != u"p2"_s;
        EXPECT_EQ(qobject_cast<QStandardItemModel*>(choice->model())->item(1)->isEnabled(), branchAllowed);
        EXPECT_EQ(choice->itemText(1), branchAllowed ? u"Branch"_s : u"Branch (must be on a branch first)"_s);
        EXPECT_EQ(findByKey<ClampedText>(dialog, u"app_dialog_subtitle"_s)->text(), QString::fromUtf8(c.subtitle));
        click(dialog, u"staff-scope-cancel"_s);
        // The dialog must be gone before the next pass, which waits for an open dialog on the same
        // page.
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/staff/p1/scope"_s).isEmpty()) << "cancel sends nothing";
}

TEST_F(StaffScopeTriageScreenTest, ARefusalStaysInTheDialogAndADoublePressSendsOneRequest) {
    ReplyGate held;
    // The answers are used in order: the first request gets the refusal, held until the gate is
    // released, and the next one gets the success. A double press that slipped through would show
    // up as a second recorded request.
    backend.on("POST", "/api/v1/staff/p1/scope")
        .reply(FakeReply(403, R"({"message":"Only admin or platform_owner can classify staff"})").heldBy(held))
        .reply(200, R"({"data":{"ok":true}})");
    ScopedLanguage english(u"en"_s);
    open();
    QPointer<AppDialog> dialog = openClassify(u"p1"_s);
    ASSERT_TRUE(dialog);
    auto* save = findByKey<AppButton>(dialog, u"staff-scope-save"_s);
    click(save);
    click(save);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/staff/p1/scope"_s).size() == 1; }));
    EXPECT_EQ(save->text(), u"جاري الحفظ..."_s);
    EXPECT_FALSE(save->isEnabled());
    // A third press, now that the request is known to be under way and the button is disabled.
    click(save);
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !errorLine(dialog).isEmpty(); }));
    EXPECT_EQ(errorLine(dialog), u"You do not have permission to perform this branch action."_s)
        << "the refusal in the branch words of the language in force";
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/staff/p1/scope"_s).size(), 1) << "one press, one request";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(save->text(), u"حفظ التصنيف"_s);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(findByKey<QComboBox>(dialog, u"staff-scope-choice"_s)->currentData().toString(), u"branch"_s);
    EXPECT_EQ(reportReads(), 1) << "a refusal reads nothing again";

    // The refusal must leave the dialog usable: the same button sends again, with the branch
    // choice kept from before, and the second answer closes the dialog.
    click(save);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/staff/p1/scope"_s).last().body, JsonIs(R"({"scope":"branch"})"));
}

TEST_F(StaffScopeTriageScreenTest, GalleryImages) {
    galleryOf(u"staff_scope_triage"_s, [&]() -> QWidget* { return &open(); });
    // Save is pressed on p2's disallowed branch scope, so the picture shows the dialog with its
    // local error line and no request is needed for it.
    galleryOf(u"staff_scope_classify_dialog"_s, [&]() -> QWidget* {
        open();
        AppDialog* dialog = openClassify(u"p2"_s);
        click(dialog, u"staff-scope-save"_s);
        return dialog;
    });
}
