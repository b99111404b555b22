/*
 * Keeps one titled card and places it with the main area either in a row or in a column, depending
 * on the width at hand. The constructor, every resize and a new panel width lead to applyWidth,
 * which builds a fresh layout only when the arrangement flips or applied_ has been cleared. The
 * widgets outlive each rebuild; just the layout around them is replaced.
 */
#include "core/widgets/page_frame/app_detail_panel.h"

#include "core/theme/app_type.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/hint_at_own_width.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {
constexpr int panelTitleLines = 2;
}  // namespace

AppDetailPanel::AppDetailPanel(QWidget* main, QWidget* panel, const QString& panelTitle, QWidget* parent)
    : View(parent), main_(main) {
    setObjectName(u"app_detail_panel"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    card_ = withKey(new CardFrame(this), u"app_detail_panel_card"_s);
    title_ = new ThemedText(u"app_detail_panel_title"_s, [] { return AppType::cardTitle(); }, panelTitleLines);
    title_->setText(panelTitle);
    Column{title_, new ThemeDivider, panel ? LayoutItem(panel) : LayoutItem(Space{}), Stretch{}}
        .padding(CardFrame::frameInset + QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s16, AppSpace::s16))
        .spacing(AppSpace::s12)
        .attachTo(card_);
    applyWidth();
}

void AppDetailPanel::setPanelTitle(const QString& title) { title_->setText(title); }

void AppDetailPanel::setPanelWidth(int width) {
    panelWidth_ = width;
    // Forces a rebuild even if the arrangement stays the same, since the card's fixed width is set
    // only there.
    applied_ = false;
    applyWidth();
}

void AppDetailPanel::setGap(int gap) {
    gap_ = gap;
    layout()->setSpacing(gap);
}

QSize AppDetailPanel::sizeHint() const { return hintAtOwnWidth(this, View::sizeHint()); }

void AppDetailPanel::resizeEvent(QResizeEvent* event) {
    applyWidth();
    askAgainOnWidthChange(this, event);
    View::resizeEvent(event);
}

void AppDetailPanel::applyWidth() {
    // The factor 2.2 in whole numbers: with the default 380 the row starts at 836 pixels, as 8360
    // >= 380 * 22.
    const bool sideBySide = width() * 10 >= panelWidth_ * 22;
    if (applied_ && sideBySide == sideBySide_) return;
    applied_ = true;
    sideBySide_ = sideBySide;
    // A QWidget takes a new layout only once its old one is gone. Deleting a layout leaves its
    // widgets alive.
    delete layout();
    if (sideBySide) {
        // Beside the panel the main area takes the free width; above it, only the height it needs.
        card_->setFixedWidth(panelWidth_);
        const LayoutItem main = main_ ? LayoutItem(Flex{1, Align{Qt::AlignTop, main_}}) : LayoutItem(Space{});
        Row{main, Align{Qt::AlignTop, card_}}.spacing(gap_).attachTo(this);
    } else {
        // Undoes setFixedWidth, which pins both the minimum and the maximum.
        card_->setMinimumWidth(0);
        card_->setMaximumWidth(QWIDGETSIZE_MAX);
        Column{main_ ? LayoutItem(main_) : LayoutItem(Space{}), card_}.spacing(gap_).attachTo(this);
    }
    layout()->activate();
}

}  // namespace tarvo
