/*
 * Checks that a QFileDialog shows its button texts, its label and its layout direction in the
 * interface language. The dialog is built once under Arabic, then the language goes to English and
 * back while the same widgets are read again, so both the first translation and the relabelling of
 * existing widgets are covered.
 */
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace tarvo;

namespace {

bool hasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

bool hasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
}

}  // namespace

// Qt's own file dialog (as on systems without a native one) in the interface language, and an open one
// re-labelled by a switch.
TEST(QtTranslations, TheFileDialogSpeaksTheInterfaceLanguageAndSwitchesWithIt) {
    ScopedLanguage arabic(u"ar"_s);
    QFileDialog dialog;
    // The child widgets looked up below by object name belong to Qt's own dialog; a native one
    // would leave nothing to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>(u"buttonBox"_s);
    auto* lookIn = dialog.findChild<QLabel*>(u"lookInLabel"_s);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(lookIn, nullptr);
    const auto texts = [&] {
        return QStringList{buttons->button(QDialogButtonBox::Open)->text(),
                           buttons->button(QDialogButtonBox::Cancel)->text(), lookIn->text()};
    };
    // Arabic is checked by script alone, so a reworded translation still passes, while a text left
    // in English fails both checks.
    for (const QString& text : texts()) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(hasArabicLetter(text));
        EXPECT_FALSE(hasLatinLetter(text));
    }
    EXPECT_EQ(dialog.layoutDirection(), Qt::RightToLeft);

    ScopedLanguage::set(u"en"_s);
    EXPECT_EQ(texts(), (QStringList{u"Open"_s, u"Cancel"_s, u"Look in:"_s}));
    EXPECT_EQ(dialog.layoutDirection(), Qt::LeftToRight);

    ScopedLanguage::set(u"ar"_s);
    for (const QString& text : texts()) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(hasArabicLetter(text));
    }
}
