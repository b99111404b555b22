/*
 * The reveal button is tied to a password field, and the test clicks through its states, checking
 * the field's echo mode together with the button's tooltip and accessible name. The name tells
 * what the next click will do, not what the state is now.
 */
#include "core/widgets/buttons/app_icon_button.h"
#include "features/auth/presentation/account_fields.h"
#include "framework/view/layout_builder.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

using namespace tarvo;

TEST(PasswordRevealButton, ShowsAndHidesWhatWasTypedAndSaysWhichItWillDoInTheInterfaceLanguage) {
    ScopedLanguage english(u"en"_s);
    QWidget page;
    QLineEdit* field = passwordField(u"password"_s);
    AppIconButton* eye = passwordRevealButton(field, u"password-visibility"_s);
    Row{field, eye}.attachTo(&page);
    page.show();

    struct Step {
        QLineEdit::EchoMode echo;
        const char* name;
    };
    const Step steps[] = {{QLineEdit::Password, "Show password"},
                          {QLineEdit::Normal, "Hide password"},
                          {QLineEdit::Password, "Show password"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(field->echoMode(), step.echo);
        EXPECT_EQ(eye->toolTip(), QString::fromUtf8(step.name));
        EXPECT_EQ(eye->accessibleName(), QString::fromUtf8(step.name));
        // Clicking after the checks means that each step sees the result of the click before it.
        // Three clicks starting from Password end on Normal, which the checks after the loop rely
        // on.
        click(eye);
    }

    // Shown now; a language switch keeps the state and says it in the new language.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(eye->toolTip(), u"إخفاء كلمة المرور"_s);
}
