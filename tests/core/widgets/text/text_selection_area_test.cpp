/*
 * Checks that one selection area placed on a page makes the texts below it copyable, whether they
 * were there first or were added later. Plain labels become selectable by mouse, while painted
 * texts offer a context menu with a copy action, so the two are checked in different ways. Labels
 * on buttons must stay as they were.
 */
#include "core/widgets/text/text_selection_area.h"

#include "core/theme/app_type.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace tarvo;

namespace {

bool selectable(const QLabel* label) { return label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse); }

// What the context menu of a painted text copies; empty when it offers no copy.
QString copiedFromMenu(QWidget* text) {
    // Emptied first, so that a text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    // Emitting the signal directly stands in for a right click and needs no real mouse event.
    emit text->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = text->findChild<QMenu*>();
    if (!menu || menu->actions().isEmpty()) return {};
    // The caption is compared in English, so the caller must have switched the language first.
    EXPECT_EQ(menu->actions().first()->text(), u"Copy"_s);
    menu->actions().first()->trigger();
    menu->close();
    return QGuiApplication::clipboard()->text();
}

}  // namespace

TEST(TextSelectionArea, TextsThereAndAddedLaterCanBeCopiedButThoseOnButtonsAreLeftAlone) {
    ScopedLanguage english(u"en"_s);
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* before = new QLabel(u"AWB-1001"_s);
    column->addWidget(before);
    auto* link = new QLabel(u"<a href=\"x\">help</a>"_s);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    column->addWidget(link);
    // Owned by the page, which is its parent.
    new TextSelectionArea(&page);
    EXPECT_TRUE(selectable(before));
    EXPECT_TRUE(link->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse)) << "what a label did it still does";
    EXPECT_TRUE(selectable(link));

    // A part built apart and then placed, and texts made straight on a shown part, as rebuilt areas do.
    auto* built = new QWidget;
    auto* inner = new QVBoxLayout(built);
    auto* nested = new QLabel(u"Giza"_s);
    inner->addWidget(nested);
    auto* button = new QPushButton;
    auto* onButton = new QLabel(u"Print"_s, button);
    inner->addWidget(button);
    auto* clamped = new ClampedText(2);
    clamped->setText(u"12 Nile St, Dokki"_s);
    inner->addWidget(clamped);
    // Placed with its children already inside, so the area has to look through the whole subtree
    // and not just at the new child.
    column->addWidget(built);
    page.show();
    auto* madeWithParent = new QLabel(u"250.00"_s, built);
    madeWithParent->show();
    auto* themed = new ThemedText(u"total"_s, [] { return AppType::secondary(); }, 1, built);
    themed->setText(u"EGP 1,250"_s);
    themed->show();
    EXPECT_TRUE(selectable(nested));
    EXPECT_TRUE(selectable(madeWithParent));
    EXPECT_FALSE(selectable(onButton));
    EXPECT_EQ(copiedFromMenu(clamped), u"12 Nile St, Dokki"_s);
    // Changed after the area has taken the text on, so a copy remembered from then would still say
    // EGP 1,250.
    themed->setText(u"EGP 1,300"_s);
    EXPECT_EQ(copiedFromMenu(themed), u"EGP 1,300"_s) << "the text shown when the menu opens";
}
