/*
 * Binds texts to widgets as functions that are read again when the language changes, and checks
 * what each widget then shows and is called. Language supplies those functions and the switch: a
 * bound text asks its flag, and switchTo sets the flag and sends the window a LanguageChange
 * event. The tests cover several kinds of text a widget can carry, the accessible name derived
 * from them, and a second binding of the same part.
 */
#include "framework/view/text_binding.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace tarvo;

namespace {

// A language the tests switch by hand; every bound text reads it.
struct Language {
    bool english = false;
    // The function copies both strings but holds this Language by pointer and reads the flag at
    // each call. The Language must outlive the widgets bound to it, so tests declare it before the
    // window.
    TextSource pair(const QString& ar, const QString& en) {
        return [this, ar, en] { return english ? en : ar; };
    }
    void switchTo(QWidget& window, bool toEnglish) {
        // The flag is set first because sendEvent delivers before it returns. Only the window is
        // addressed; Qt hands LanguageChange on to its children.
        english = toEnglish;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
    }
};

// A block with texts of its own, set through setters.
class Banner : public QWidget {
public:
    void setHeading(const QString& text) { heading = text; }
    void setNote(const QString& text) { note = text; }
    QString heading;
    QString note;
};

TEST(TextBinding, EachPartFollowsTheLanguageWithoutTheViewKeepingIt) {
    Language language;
    QWidget window;
    auto* label = bindText(new QLabel(&window), language.pair(u"مقاس الورق"_s, u"Paper Format"_s));
    auto* button = bindText(new QPushButton(&window), language.pair(u"حفظ"_s, u"Save"_s));
    auto* field = bindText(new QLineEdit(&window), language.pair(u"ابحث"_s, u"Search"_s));
    auto* group = bindText(new QGroupBox(&window), language.pair(u"الشحنة"_s, u"Shipment"_s));
    auto* banner = new Banner;
    banner->setParent(&window);
    // Two setters on one widget are two parts, so the second binding leaves the first in force.
    bindText(banner, &Banner::setHeading, language.pair(u"عنوان"_s, u"Heading"_s));
    bindText(banner, &Banner::setNote, language.pair(u"ملاحظة"_s, u"Note"_s));
    // The binding fills the placeholder, so text typed here has to survive the switch.
    field->setText(u"typed by the user"_s);

    EXPECT_EQ(label->text(), u"مقاس الورق"_s);
    EXPECT_EQ(field->placeholderText(), u"ابحث"_s);
    EXPECT_EQ(banner->heading, u"عنوان"_s);

    language.switchTo(window, true);
    EXPECT_EQ(label->text(), u"Paper Format"_s);
    EXPECT_EQ(button->text(), u"Save"_s);
    EXPECT_EQ(field->placeholderText(), u"Search"_s);
    EXPECT_EQ(field->text(), u"typed by the user"_s);
    EXPECT_EQ(group->title(), u"Shipment"_s);
    EXPECT_EQ(banner->heading, u"Heading"_s);
    EXPECT_EQ(banner->note, u"Note"_s);
}

TEST(TextBinding, ControlsAreNamedForScreenReadersByWhatTheUserSees) {
    Language language;
    QWidget window;
    auto* save = bindText(new QPushButton(&window), language.pair(u"حفظ"_s, u"Save"_s));
    auto* search = bindText(new QLineEdit(&window), language.pair(u"ابحث"_s, u"Search"_s));
    auto* phone = bindText(new QLineEdit(&window), language.pair(u"01xxxxxxxxx"_s, u"01xxxxxxxxx"_s));
    bindLabel(new QLabel(&window), phone, language.pair(u"رقم الموبايل"_s, u"Mobile number"_s));
    auto* print = bindToolTip(new QToolButton(&window), language.pair(u"طباعة"_s, u"Print"_s));
    auto* caption = bindText(new QLabel(&window), language.pair(u"عنوان"_s, u"Caption"_s));

    language.switchTo(window, true);
    EXPECT_EQ(save->accessibleName(), u"Save"_s);
    EXPECT_EQ(search->accessibleName(), u"Search"_s);
    EXPECT_EQ(phone->accessibleName(), u"Mobile number"_s);  // the label wins over the placeholder
    EXPECT_EQ(print->accessibleName(), u"Print"_s);
    EXPECT_EQ(print->toolTip(), u"Print"_s);
    EXPECT_TRUE(caption->accessibleName().isEmpty());  // a label reads as its own text
}

TEST(TextBinding, BindingAPartAgainReplacesTheEarlierBinding) {
    Language language;
    QWidget window;
    int earlierReads = 0;
    auto* button = bindText(new QPushButton(&window), [&] {
        ++earlierReads;
        return u"old"_s;
    });
    bindText(button, language.pair(u"جديد"_s, u"New"_s));
    // Taken after the second binding, since binding may itself read the source; only reads caused
    // by the switch count.
    const int readsBefore = earlierReads;
    language.switchTo(window, true);
    EXPECT_EQ(button->text(), u"New"_s);
    EXPECT_EQ(earlierReads, readsBefore);
}

}  // namespace
