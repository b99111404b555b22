#include "framework/view/content_direction_style.h"
#include "framework/view/left_to_right_runs.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace tarvo;

namespace {

// What a right-to-left widget of that kind draws with that text under that style.
template <typename W>
QImage drawn(const QString& text, QStyle* style) {
    W widget;
    widget.setStyle(style);
    widget.setLayoutDirection(Qt::RightToLeft);
    widget.setText(text);
    widget.resize(320, 40);
    return widget.grab().toImage();
}

}  // namespace

// Labels and buttons draw through the style: an Arabic text's values come out as isolated runs would,
// while the widget keeps its text, and a text that reads left to right is drawn as before.
TEST(ContentDirectionStyle, WidgetsDrawTheValuesOfArabicTextAsIsolatedRuns) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ContentDirectionStyle directed(QStyleFactory::create(QApplication::style()->name()));
    const struct {
        const char* name;
        QString text;
        QString isolated;
    } cases[] = {
        {"a percentage", u"حجم الشاشة · 90%"_s, u"حجم الشاشة · "_s + isolatedLeftToRight(u"90%")},
        {"a phone number", u"الموبايل +201001234567"_s, u"الموبايل "_s + isolatedLeftToRight(u"+201001234567")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn<QLabel>(c.text, &directed), drawn<QLabel>(c.isolated, plain.get()));
        EXPECT_NE(drawn<QLabel>(c.text, &directed), drawn<QLabel>(c.text, plain.get()));
        EXPECT_EQ(drawn<QToolButton>(c.text, &directed), drawn<QToolButton>(c.isolated, plain.get()));
    }
    EXPECT_EQ(drawn<QLabel>(u"Saved at 10:30."_s, &directed), drawn<QLabel>(u"Saved at 10:30."_s, plain.get()));
}
