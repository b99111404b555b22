/*
 * Switches the language under live views and checks that they relabel themselves while typed text
 * stays. The tests set the arabic flag first and then announce the change, because retranslateUi
 * reads the flag while the change is delivered.
 */
#include "framework/view/language_change.h"

#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <memory>

using namespace tarvo;

namespace {
bool arabic = false;

// A form whose label follows the active language while its field holds what the user typed.
class GreetingForm : public View {
public:
    explicit GreetingForm(QWidget* parent = nullptr) : View(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label_ = new QLabel);
        layout->addWidget(field_ = new QLineEdit);
        // Inside this constructor the call reaches GreetingForm's own override. It sets the first
        // label and counts as the first retranslation.
        retranslateUi();
    }

    QLabel* label_;
    QLineEdit* field_;
    int retranslations = 0;

protected:
    void retranslateUi() override {
        ++retranslations;
        label_->setText(arabic ? u"الاسم"_s : u"Name"_s);
    }
};

class LanguageChange : public ::testing::Test {
protected:
    // The layout direction belongs to the whole application, so it is put back for the tests that
    // follow.
    void TearDown() override {
        arabic = false;
        applyLanguageChange(Qt::LeftToRight);
    }
};
}  // namespace

TEST_F(LanguageChange, RelabelsEveryViewOnceAndKeepsTypedText) {
    GreetingForm window;
    // A plain widget stands between the two forms, so the change must also pass through parents
    // that are not views.
    auto* container = new QWidget(&window);
    auto* nested = new GreetingForm(container);
    GreetingForm unparented;  // a page built but not yet placed anywhere
    nested->field_->setText("typed before the switch");

    arabic = true;
    applyLanguageChange(Qt::RightToLeft);

    for (GreetingForm* form : {&window, nested, &unparented}) {
        // One from the constructor and one from the switch; a form reached twice would show 3.
        EXPECT_EQ(form->retranslations, 2);
        EXPECT_EQ(form->label_->text(), u"الاسم"_s);
    }
    EXPECT_EQ(nested->field_->text(), "typed before the switch");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(nested->field_->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(unparented.layoutDirection(), Qt::RightToLeft);

    arabic = false;
    applyLanguageChange(Qt::LeftToRight);
    EXPECT_EQ(nested->retranslations, 3);
    EXPECT_EQ(nested->label_->text(), "Name");
    EXPECT_EQ(nested->layoutDirection(), Qt::LeftToRight);
}

TEST_F(LanguageChange, AViewRelabelsItselfOnTheEventAlone) {
    GreetingForm form;
    form.field_->setText("kept");
    arabic = true;
    QEvent change(QEvent::LanguageChange);
    // Sent to this one form without applyLanguageChange, so the relabelling must come from the
    // view's own event handling.
    QCoreApplication::sendEvent(&form, &change);
    EXPECT_EQ(form.label_->text(), u"الاسم"_s);
    EXPECT_EQ(form.field_->text(), "kept");
}

TEST(PlainLabel, ShowsMarkupAsTyped) {
    std::unique_ptr<QLabel> label(plainLabel("<b>Ali</b> & co", "customerName"));
    // QLabel's default format would guess rich text from the tags and show a bold name; the fixed
    // plain format keeps them literal.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>Ali</b> & co");
    EXPECT_EQ(label->objectName(), "customerName");
}
