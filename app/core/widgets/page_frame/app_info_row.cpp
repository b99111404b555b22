/*
 * Shows an optional icon, a label and a value in a grid whose shape depends on the row's width.
 * Text and colour changes go straight to the text widgets, while resizes and a new label width go
 * through applyWidth. That method swaps the grid only when the value has to change sides or
 * applied_ was cleared, and the three widgets are reused in each new grid.
 */
#include "core/widgets/page_frame/app_info_row.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "framework/view/layout_builder.h"
#include "framework/view/hint_at_own_width.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

constexpr int rowIconSize = 16;
constexpr int rowLabelLines = 2;
// The value wraps freely; this only bounds a pathological text.
constexpr int valueLineLimit = 64;

TextStyle inBodyFamily(qreal size, std::optional<int> weight, quint32 colour) {
    TextStyle style;
    style.fontFamily = AppType::body().fontFamily;
    style.fontSize = size;
    style.fontWeight = weight;
    style.color = colour;
    return style;
}

}  // namespace

AppInfoRow::AppInfoRow(const QString& label, const QString& value, const QIcon& icon, QWidget* parent) : View(parent) {
    setObjectName(u"app_info_row"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    icon_ = withKey(new TintedIconView(icon, rowIconSize, [] { return AppColors::textSubOn(); }, this),
                    u"app_info_row_icon"_s);
    // Has to run before applyWidth below, which asks isHidden to choose the grid. isHidden tells
    // the icon's own setting, so the answer holds even while the row is not yet on screen.
    icon_->setVisible(!icon.isNull());
    label_ = new ThemedText(u"app_info_row_label"_s,
                            [] { return inBodyFamily(12, std::nullopt, AppColors::textSubOn()); }, rowLabelLines, this);
    label_->setText(label);
    value_ = new ThemedText(
        u"app_info_row_value"_s,
        [this] { return inBodyFamily(13, 600, valueColour_.value_or(AppColors::textOn())); }, valueLineLimit, this);
    value_->setText(value);
    applyWidth();
}

void AppInfoRow::setLabel(const QString& label) { label_->setText(label); }
void AppInfoRow::setValue(const QString& value) { value_->setText(value); }

void AppInfoRow::setValueColor(std::optional<quint32> colour) {
    valueColour_ = colour;
    // The style function given to value_ reads valueColour_ when it runs, so no new text or grid
    // is needed.
    value_->update();
}

void AppInfoRow::setLabelWidth(int width) {
    labelWidth_ = width;
    // Without this, applyWidth would return early and the label would keep its old fixed width.
    applied_ = false;
    applyWidth();
}

QSize AppInfoRow::sizeHint() const { return hintAtOwnWidth(this, View::sizeHint()); }

void AppInfoRow::resizeEvent(QResizeEvent* event) {
    askAgainOnWidthChange(this, event);
    applyWidth();
    View::resizeEvent(event);
}

void AppInfoRow::applyWidth() {
    const bool beside = width() >= besideFromWidth;
    // Shrinking from 500 to 420 pixels changes nothing here; 419 moves the value under the label.
    if (applied_ && beside == beside_) return;
    applied_ = true;
    beside_ = beside;
    if (beside) {
        label_->setFixedWidth(labelWidth_);
    } else {
        // Lifts the fixed width left by the beside form, so the label can use the whole line.
        label_->setMinimumWidth(0);
        label_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Without an icon the grid has no icon column, so the label starts at the edge.
    const bool withIcon = !icon_->isHidden();
    const Align icon{Qt::AlignTop, icon_};
    const Align label{Qt::AlignTop, label_};
    // The stretching column is the value's when beside: 2 with an icon, 1 without. Underneath, the
    // value spans both columns if there is an icon, so it starts at the icon's edge.
    const Grid grid = beside ? (withIcon ? Grid{{icon, label, Align{Qt::AlignTop, value_}}}.stretchColumn(2)
                                         : Grid{{label, Align{Qt::AlignTop, value_}}}.stretchColumn(1))
                             : (withIcon ? Grid{{icon, label}, {Span{2, value_}}}.stretchColumn(1)
                                         : Grid{{label}, {value_}});
    delete layout();
    grid.padding(0, AppSpace::s6).spacing(AppSpace::s8, AppSpace::s4).attachTo(this);
    layout()->activate();
}

}  // namespace tarvo
