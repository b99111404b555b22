/*
 * Lays out a section heading with an action that moves between beside and below the text as the
 * width changes. One box layout serves both forms: the constructor sets it up as a column, and
 * resizeEvent turns it when the width crosses rowFromWidth. The current direction of that layout
 * is the only record of the form in use, and isRow reads it back.
 */
#include "features/admin/presentation/integrations/integration_tab_intro.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr int introTitleLines = 2;
constexpr int introSubtitleLines = 4;
constexpr qreal introSubtitleSize = 13;

}  // namespace

IntegrationTabIntro::IntegrationTabIntro(const QString& key, TextSource title, TextSource subtitle, QWidget* action,
                                         QWidget* parent)
    : QWidget(parent), layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)), action_(action) {
    setObjectName(key);
    auto* heading = new ThemedText(u"tab-intro-title"_s, [] { return AppType::sectionTitle(); }, introTitleLines);
    bindText(heading, &ThemedText::setText, std::move(title));
    auto* line = new ThemedText(
        u"tab-intro-subtitle"_s,
        [] {
            TextStyle style = AppType::secondary();
            style.fontSize = introSubtitleSize;
            return style;
        },
        introSubtitleLines);
    bindText(line, &ThemedText::setText, std::move(subtitle));
    layout_->setContentsMargins(0, 0, 0, 0);
    // This spacing and the trailing alignment below must equal the column values in resizeEvent,
    // which leaves them untouched until the direction first changes.
    layout_->setSpacing(AppSpace::s12);
    layout_->addWidget(Column{heading, line}.spacing(AppSpace::s4).build(), 1);
    // Adding the action to the layout makes this widget its parent, so it is destroyed together
    // with the heading.
    layout_->addWidget(action_, 0, Qt::AlignTrailing);
}

bool IntegrationTabIntro::isRow() const { return layout_->direction() == QBoxLayout::LeftToRight; }

void IntegrationTabIntro::resizeEvent(QResizeEvent* event) {
    // The limit itself counts as a row: 700 gives a row, 699 a column.
    const bool row = event->size().width() >= rowFromWidth;
    // LeftToRight follows the layout direction, so a right-to-left page reads it from the right.
    const auto direction = row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Layout settings are touched only when the form changes, which spares a relayout on each step
    // of a drag.
    if (layout_->direction() != direction) {
        layout_->setDirection(direction);
        layout_->setSpacing(row ? AppSpace::s16 : AppSpace::s12);
        layout_->setAlignment(action_, row ? Qt::AlignVCenter : Qt::AlignTrailing);
    }
    QWidget::resizeEvent(event);
}

}  // namespace tarvo
