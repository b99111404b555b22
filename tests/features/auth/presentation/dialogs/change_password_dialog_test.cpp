/*
 * The change-password dialog is filled in and saved three times: twice with input that its own
 * checks must stop, then with valid input that reaches the backend and is refused there. The one
 * scripted reply is held by a gate, which keeps the dialog busy for as long as the test needs to
 * look at it.
 */
#include "core/widgets/buttons/app_button.h"
#include "features/auth/presentation/dialogs/change_password_dialog.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include "support/auth_fixture.h"

#include "support/qt_printers.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace tarvo;

TEST_F(AuthTest, ChangingThePasswordChecksTheFieldsAndSendsOneRequestAtATime) {
    ReplyGate gate;
    backend.on("POST", "/api/v1/auth/password")
        .reply(FakeReply(422, R"({"message":"The current password is incorrect."})").heldBy(gate));
    ChangePasswordDialog dialog;
    // The actions belong to the dialog frame, which this test does without.
    const std::unique_ptr<QWidget> cancel(dialog.cancelButton()), save(dialog.saveButton());
    const auto field = [&](const char* key) { return findByKey<QLineEdit>(&dialog, QString::fromLatin1(key)); };
    const auto error = [&](const char* key) { return findByKey<QLabel>(&dialog, QString::fromLatin1(key))->text(); };

    // Seven characters are one short of the minimum of 8. Both new fields match and the current
    // password is left out, so one click has to report two separate errors.
    typeText(field("change-password-new"), u"1234567"_s);
    typeText(field("change-password-again"), u"1234567"_s);
    click(dialog.saveButton());
    QCoreApplication::processEvents();
    EXPECT_EQ(error("change-password-current-error"), u"Enter the password you sign in with now"_s);
    EXPECT_EQ(error("change-password-new-error"), u"The password needs at least 8 characters"_s);
    typeText(field("change-password-current"), u"old-pass"_s);
    // Replaces the text, as the field still holds the digits of the first round.
    typeText(field("change-password-new"), u"NewPass1"_s, Typing::replace);
    typeText(field("change-password-again"), u"newpass1"_s, Typing::replace);
    click(dialog.saveButton());
    QCoreApplication::processEvents();
    EXPECT_EQ(error("change-password-again-error"), u"Does not match the new password"_s) << "letter case counts";
    // Neither of the two rounds got past the checks in the dialog.
    EXPECT_TRUE(backend.requests().isEmpty());

    typeText(field("change-password-again"), u"NewPass1"_s, Typing::replace);
    click(dialog.saveButton());
    // The request is out and its reply is held, so the dialog is now certainly busy.
    ASSERT_TRUE(backend.waitForRequest());
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    click(dialog.saveButton());  // busy: no second request
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !error("change-password-error").isEmpty(); }));
    EXPECT_EQ(error("change-password-error"), u"The current password is incorrect."_s);
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    // Counted only after the reply has been shown, which gives a request from the second click
    // time to appear.
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(jsonOf(backend.requests().first().body),
                JsonIs(R"({"current_password":"old-pass","password":"NewPass1","password_confirmation":"NewPass1"})"));
}
