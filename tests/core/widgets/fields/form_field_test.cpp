/*
 * Tests FormField, which ties a control to its label, an optional error line and an optional
 * check. layout().attachTo puts the widgets into a form, and validate runs the check, shows or
 * hides the error line and returns whether the field is right.
 */
#include "core/widgets/fields/form_field.h"

#include "core/localization/bound_text.h"
#include "core/widgets/fields/field_error_line.h"
#include "framework/view/view.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

TEST(FormField, TheLabelNamesTheControlAndTheErrorLineShowsOnlyWhatTheCheckFinds) {
    ScopedLanguage english(u"en"_s);
    auto* name = withKey(new QLineEdit, u"name"_s);
    const FormField field{.control = name,
                          .label = bilingual(u"الاسم"_s, u"Name"_s),
                          .error = fieldErrorLine(u"name-error"_s),
                          .check = [name] { return name->text().trimmed().isEmpty() ? u"Enter a name"_s : QString(); }};
    QWidget form;
    field.layout().attachTo(&form);
    form.show();

    // The label's key is made from the control's own key, "name", plus "-label".
    auto* label = findByKey<QLabel>(&form, u"name-label"_s);
    EXPECT_EQ(label->text(), u"Name"_s);
    EXPECT_EQ(label->buddy(), name);
    EXPECT_EQ(name->accessibleName(), u"Name"_s);
    EXPECT_FALSE(field.error->isVisible());

    EXPECT_FALSE(field.validate());
    EXPECT_TRUE(field.error->isVisible());
    EXPECT_EQ(field.error->text(), u"Enter a name"_s);
    name->setText(u"Mona"_s);
    // Validating again clears the earlier error, so the line does not stay behind once the text is
    // right.
    EXPECT_TRUE(field.validate());
    EXPECT_FALSE(field.error->isVisible());
}

TEST(FormField, ARowCanStandForTheControlAndAFieldWithoutALineIsNeverWrong) {
    auto* password = new QLineEdit;
    auto* eye = new QLabel(u"👁"_s);
    const FormField field{
        .control = password, .label = bilingual(u"كلمة السر"_s, u"Password"_s), .shown = Row{password, eye}};
    QWidget form;
    field.layout().attachTo(&form);
    // Both widgets were made without a parent; attaching the row gives them to the form, which
    // then owns them.
    EXPECT_EQ(password->parentWidget(), &form);
    EXPECT_EQ(eye->parentWidget(), &form);
    // The password is empty, but with no check there is nothing to find wrong.
    EXPECT_TRUE(field.validate());
}
