/*
 * Drives the account deletion page as a visitor and as a signed-in user, from typing and
 * confirming to the request, the submitted card and the ways out. A test opens the page, fills its
 * fields and uses submitAnswering to press submit and answer the question, then waits for the
 * page's state before reading what the fake backend recorded. The scope has to be set up, and a
 * user signed in where needed, before the page is built. Heading texts and gallery images are
 * covered beside the page's behaviour.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/account_deletion/account_deletion_screen.h"
#include "features/public_site/presentation/account_deletion/account_deletion_texts.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// A visitor's request goes to the public path with an e-mail; a signed-in user's goes to their own
// path without one.
const QString publicPath = u"/api/v1/public/deletion-requests"_s;
const QString ownPath = u"/api/v1/auth/deletion-requests"_s;

class AccountDeletionTest : public PublicSiteTest {
protected:
    // The page is shown before it is returned, because isVisible is false for children of a window
    // that was never shown. The test owns it, so it does not go away when the router changes
    // location.
    std::unique_ptr<AccountDeletionScreen> open() {
        scope();
        auto screen = std::make_unique<AccountDeletionScreen>();
        screen->resize(800, 1000);
        screen->show();
        return screen;
    }
    // A hidden line counts as no message, so text left in it from before is not reported. isHidden
    // looks at the label's own state, whether or not its parents are shown.
    static QString message(QWidget* screen) {
        auto* line = findByKey<QLabel>(screen, u"deletion-message"_s);
        return line->isHidden() ? QString() : line->text();
    }
    // Presses submit and answers the confirmation: yes, no, or none (closed by a press outside).
    enum class Answer { yes, no, outside };
    // Returns once the question is closed, not once a request has finished; callers wait for that
    // themselves. A failed ASSERT leaves just this helper, and the calling test goes on.
    void submitAnswering(QWidget* screen, Answer answer) {
        click(screen, u"deletion-submit"_s);
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        ASSERT_NE(dialog, nullptr);
        // The dialog may be deleted as it closes. QPointer then turns null, so the wait below
        // accepts either a deleted or a hidden dialog and reads no dangling pointer.
        const QPointer<AppDialog> open(dialog);
        if (answer == Answer::outside) pressOutsideCard(dialog);
        else click(dialog, answer == Answer::yes ? u"app_confirm_accept"_s : u"app_confirm_cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !open || !open->isVisible(); }));
        settleLayouts(5);  // the answer reaches the page
    }
};

}  // namespace

TEST(AccountDeletionTexts, TheHeadingNamesTheBrandOrTheProduct) {
    ScopedLanguage english(u"en"_s);
    BrandConfig named;
    // The spaces around the name must be trimmed, and a name of spaces must fall back to the
    // product name just as a missing brand does.
    named.name = u"  Fast Ship  "_s;
    BrandConfig blank;
    blank.name = u"   "_s;
    EXPECT_EQ(deletionHeading(deletionCompanyName(named)), u"Account Deletion Review (Fast Ship)"_s);
    EXPECT_EQ(deletionHeading(deletionCompanyName(blank)), u"Account Deletion Review (Tarvo)"_s);
    EXPECT_EQ(deletionHeading(deletionCompanyName(std::nullopt)), u"Account Deletion Review (Tarvo)"_s);
    // The fallback product name follows the language too, not just the sentence around it.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(deletionHeading(deletionCompanyName(std::nullopt)), u"طلب مراجعة حذف حساب (ترفو)"_s);
}

TEST_F(AccountDeletionTest, AVisitorsEmailIsCheckedOnlyForAnAtSignBeforeAnyQuestion) {
    const struct {
        const char* name;
        QString typed;
        bool refused;
    } cases[] = {
        {"blank", QString(), true},
        {"only spaces", u"    "_s, true},
        {"no at sign", u"someone.example.com"_s, true},
        {"an at sign alone is enough", u"x@"_s, false},
    };
    // Opens a new page per case, so a message or dialog from one case cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        typeText(findByKey(screen.get(), u"deletion-email"_s), c.typed, Typing::replace);
        click(screen.get(), u"deletion-submit"_s);
        if (c.refused) {
            EXPECT_EQ(message(screen.get()), u"Please enter a valid email address."_s);
            // Gives a dialog that opens late the time to appear, since the check below would
            // otherwise pass too early.
            settleLayouts(5);
            for (AppDialog* dialog : screen->window()->findChildren<AppDialog*>())
                EXPECT_FALSE(dialog->isVisible()) << "no question for a refused e-mail";
        } else {
            AppDialog* dialog = waitForOpenDialog(*screen->window());
            ASSERT_NE(dialog, nullptr);
            // Declining keeps the accepted address from being sent, which the check for no
            // requests after the loop depends on.
            click(dialog, u"app_confirm_cancel"_s);
        }
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AccountDeletionTest, AVisitorSendsOneTrimmedRequestAfterConfirmingAndSeesTheSubmittedCard) {
    // The gate holds back the reply, so the page stays in its sending state while the test looks
    // at it and presses submit again.
    ReplyGate held;
    backend.on("POST", publicPath).reply(FakeReply(201, R"({"data":{"id":"d1"}})").heldBy(held));
    auto screen = open();
    typeText(findByKey(screen.get(), u"deletion-email"_s), u"  someone@x.io  "_s, Typing::replace);
    findByKey<QPlainTextEdit>(screen.get(), u"deletion-reason"_s)->setPlainText(u"  leaving  "_s);
    submitAnswering(screen.get(), Answer::yes);
    // Waits for the request to arrive, so the second press surely falls between sending and the
    // answer.
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_TRUE(screen->isSubmitting());
    EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"deletion-submit"_s)->isLoading());
    click(screen.get(), u"deletion-submit"_s);  // pressed again while sending
    held.release();
    ASSERT_TRUE(waitUntil([&] { return screen->isSubmitted(); }));
    // Counted after the page reports success: the second press must not have sent another request.
    ASSERT_EQ(backend.requests().size(), 1);
    // The body has the e-mail and the reason without the spaces typed around them.
    EXPECT_THAT(backend.requests().first().body, JsonIs(R"({"email":"someone@x.io","reason":"leaving"})"));
    EXPECT_TRUE(findByKey(screen.get(), u"deletion-done-card"_s)->isVisible());
    EXPECT_FALSE(findByKey(screen.get(), u"deletion-form-card"_s)->isVisible());
    EXPECT_FALSE(findByKey(screen.get(), u"deletion-done-back"_s)->isVisible()) << "no way back button for a visitor";
    EXPECT_TRUE(findByKey<ThemedText>(screen.get(), u"deletion-done-text"_s)->text().startsWith(u"Your review request"_s));
}

TEST_F(AccountDeletionTest, CancellingOrClosingTheQuestionSendsNothing) {
    auto screen = open();
    typeText(findByKey(screen.get(), u"deletion-email"_s), u"a@x.io"_s, Typing::replace);
    // Both answers are given on the same page, so the first refusal must leave submit ready for
    // the second question.
    for (Answer answer : {Answer::no, Answer::outside}) {
        submitAnswering(screen.get(), answer);
        EXPECT_FALSE(screen->isSubmitting());
        EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"deletion-submit"_s)->isEnabled());
    }
    // Leaves time for a request sent by mistake to reach the backend before the count is read.
    settleLayouts(5);
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_FALSE(screen->isSubmitted());
}

TEST_F(AccountDeletionTest, AFailureKeepsTheFieldsAndShowsWhyThenATryAgainSucceeds) {
    // The replies are used in order: the first attempt gets the 422 and the second the 201.
    backend.on("POST", publicPath)
        .reply(422, R"({"message":"Too many requests for this address"})")
        .reply(201, R"({"data":{"id":"d2"}})");
    auto screen = open();
    typeText(findByKey(screen.get(), u"deletion-email"_s), u"a@x.io"_s, Typing::replace);
    findByKey<QPlainTextEdit>(screen.get(), u"deletion-reason"_s)->setPlainText(u"   "_s);
    submitAnswering(screen.get(), Answer::yes);
    // Waits for the message and for the end of sending, so the fields are read, and submit pressed
    // again, on an idle page.
    ASSERT_TRUE(waitUntil([&] { return !message(screen.get()).isEmpty() && !screen->isSubmitting(); }));
    EXPECT_EQ(message(screen.get()), u"Too many requests for this address"_s);
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"deletion-email"_s)->text(), u"a@x.io"_s);
    EXPECT_FALSE(screen->isSubmitted());
    submitAnswering(screen.get(), Answer::yes);
    ASSERT_TRUE(waitUntil([&] { return screen->isSubmitted(); }));
    // The message of the first failure must be gone after the success.
    EXPECT_EQ(message(screen.get()), QString());
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_THAT(backend.requests().last().body, JsonIs(R"({"email":"a@x.io"})")) << "a reason of spaces is no reason";
}

TEST_F(AccountDeletionTest, AMalformedAnswerIsAFailureAndTryingAgainFilesTheRequestAgain) {
    // The first answer has a success status, but its data is text and not an object, so the page
    // must treat it as a failure.
    backend.on("POST", publicPath).reply(201, R"({"data":"queued"})").reply(201, R"({"data":{"id":"d4"}})");
    auto screen = open();
    typeText(findByKey(screen.get(), u"deletion-email"_s), u"a@x.io"_s, Typing::replace);
    submitAnswering(screen.get(), Answer::yes);
    ASSERT_TRUE(waitUntil([&] { return !message(screen.get()).isEmpty() && !screen->isSubmitting(); }));
    EXPECT_FALSE(screen->isSubmitted());
    submitAnswering(screen.get(), Answer::yes);
    ASSERT_TRUE(waitUntil([&] { return screen->isSubmitted(); }));
    // The first request was received although its answer was unreadable. Trying again sends a
    // second one, and the page does not prevent that duplicate.
    EXPECT_EQ(backend.requestsTo("POST", publicPath).size(), 2) << "the backend may hold both";
}

TEST_F(AccountDeletionTest, ASignedInUserAsksForTheirOwnAccountAndGoesBackToTheWorkspace) {
    backend.on("POST", ownPath).reply(201, R"({"data":{"id":"d3"}})");
    // The page is built for the user known at that moment, so signing in comes before open(),
    // which calls scope() again.
    scope();
    signedInAs(u"u1"_s, u"token-1"_s);
    auto screen = open();
    EXPECT_FALSE(findByKey(screen.get(), u"deletion-email"_s)->isVisible());
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"deletion-account-email"_s)->text(), u"u1@x.io"_s);
    EXPECT_FALSE(findByKey(screen.get(), u"deletion-link-login"_s)->isVisible());
    EXPECT_EQ(findByKey<AppButton>(screen.get(), u"deletion-back-or-home"_s)->text(), u"Back to Workspace"_s);
    submitAnswering(screen.get(), Answer::yes);
    ASSERT_TRUE(waitUntil([&] { return screen->isSubmitted(); }));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", ownPath);
    ASSERT_EQ(sent.size(), 1);
    // An empty object is sent: no e-mail, and no reason key since the field was left empty.
    EXPECT_THAT(sent.first().body, JsonIs(R"({})"));
    EXPECT_TRUE(backend.requestsTo("POST", publicPath).isEmpty());
    // go() leaves no page beneath this one, so the button has to fall back to the workspace.
    router->go(u"/account-deletion"_s);
    ASSERT_TRUE(reaches(u"/account-deletion"_s));
    click(screen.get(), u"deletion-done-back"_s);
    EXPECT_TRUE(reaches(u"/dashboard"_s)) << "no page below: the workspace";
}

TEST_F(AccountDeletionTest, AVisitorsWayHomeAndTheFooterLinks) {
    auto screen = open();
    EXPECT_EQ(findByKey<AppButton>(screen.get(), u"deletion-back-or-home"_s)->text(), u"Home"_s);
    // With no page beneath, a visitor's way back leads to the home page, not to the workspace.
    router->go(u"/account-deletion"_s);
    ASSERT_TRUE(reaches(u"/account-deletion"_s));
    screen->goBackOrHome();
    EXPECT_TRUE(reaches(u"/"_s));
    // push() puts the privacy page on top of "/", so this time there is a page to go back to.
    router->push(u"/privacy"_s);
    ASSERT_TRUE(reaches(u"/privacy"_s));
    screen->goBackOrHome();
    EXPECT_TRUE(reaches(u"/"_s)) << "back one page when there is one";
    for (const auto& [key, location] : {std::pair{"deletion-link-terms", "/terms"}, std::pair{"deletion-link-privacy", "/privacy"},
                                        std::pair{"deletion-link-login", "/login"}}) {
        // The same page object serves the three links; the test owns it, so it stays usable after
        // the location has changed.
        click(screen.get(), QString::fromLatin1(key));
        EXPECT_TRUE(reaches(QString::fromLatin1(location))) << key;
    }
}

TEST_F(AccountDeletionTest, TheReasonStopsAtFiveHundredCharacters) {
    auto screen = open();
    auto* reason = findByKey<QPlainTextEdit>(screen.get(), u"deletion-reason"_s);
    // Sets the text directly instead of typing it, so the limit must hold for text that arrives at
    // once: 620 characters are cut to 500.
    reason->setPlainText(QString(620, u'x'));
    EXPECT_EQ(reason->toPlainText().size(), AccountDeletionScreen::reasonLimit);
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"deletion-reason-counter"_s)->text(), u"500 / 500"_s);
}

TEST_F(AccountDeletionTest, Gallery) {
    for (const GalleryLook& look : galleryLooks) {
        // Dark looks are left out, so the images differ in language and width.
        if (look.dark) continue;
        // The language is set before the page is opened, so its texts are built in that language.
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1000, "wide"}, std::pair{420, "narrow"}}) {
            auto screen = open();
            // Replaces the 800 by 1000 size given by open(). The layouts must settle at the new
            // width before the picture is taken, or it could show the old arrangement.
            screen->resize(width, 1400);
            settleLayouts();
            const QString path = galleryImagePath(u"account_deletion_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
        }
    }
}
