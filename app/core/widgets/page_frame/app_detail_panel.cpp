#include "core/widgets/page_frame/app_detail_panel.h"

#include "core/theme/app_type.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"

#include <QtWidgets/QBoxLayout>

namespace tarvo {

AppDetailPanel::AppDetailPanel(QWidget* main, QWidget* panel, const QString& panelTitle, QWidget* parent)
    : View(parent), main_(main) {
    setObjectName(u"app_detail_panel"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    card_ = new CardFrame(this);
    card_->setObjectName(u"app_detail_panel_card"_s);
    title_ = new ThemedText(u"app_detail_panel_title"_s, [] { return AppType::cardTitle(); }, 2, card_);
    title_->setText(panelTitle);
    auto* cardColumn = new QVBoxLayout(card_);
    cardColumn->setContentsMargins(17, 15, 17, 19);
    cardColumn->setSpacing(12);
    cardColumn->addWidget(title_);
    cardColumn->addWidget(new ThemeDivider(Qt::Horizontal, 0, card_));
    if (panel) cardColumn->addWidget(panel);
    cardColumn->addStretch();

    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins({});
    layout_->setSpacing(defaultGap);
    if (main_) layout_->addWidget(main_, 1);
    layout_->addWidget(card_);
    applyWidth();
}

void AppDetailPanel::setPanelTitle(const QString& title) { title_->setText(title); }

void AppDetailPanel::setPanelWidth(int width) {
    panelWidth_ = width;
    applied_ = false;
    applyWidth();
}

void AppDetailPanel::setGap(int gap) { layout_->setSpacing(gap); }

void AppDetailPanel::resizeEvent(QResizeEvent* event) {
    applyWidth();
    View::resizeEvent(event);
}

void AppDetailPanel::applyWidth() {
    const bool sideBySide = width() * 10 >= panelWidth_ * 22;
    if (applied_ && sideBySide == sideBySide_) return;
    applied_ = true;
    sideBySide_ = sideBySide;
    layout_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (main_) {
        // Beside the panel the main area takes the free width; above it, only the height it needs.
        layout_->setStretchFactor(main_, sideBySide ? 1 : 0);
        layout_->setAlignment(main_, sideBySide ? Qt::AlignTop : Qt::Alignment());
    }
    layout_->setAlignment(card_, sideBySide ? Qt::AlignTop : Qt::Alignment());
    if (sideBySide) {
        card_->setFixedWidth(panelWidth_);
    } else {
        card_->setMinimumWidth(0);
        card_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    layout_->activate();
}

}  // namespace tarvo
