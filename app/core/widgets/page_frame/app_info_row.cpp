#include "core/widgets/page_frame/app_info_row.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/icons/tinted_icon_view.h"

#include <QtWidgets/QGridLayout>

namespace tarvo {

namespace {

constexpr int rowIconSize = 16;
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
    icon_->setVisible(!icon.isNull());
    label_ = new ThemedText(u"app_info_row_label"_s,
                            [] { return inBodyFamily(12, std::nullopt, AppColors::textSubOn()); }, 2, this);
    label_->setText(label);
    value_ = new ThemedText(
        u"app_info_row_value"_s,
        [this] { return inBodyFamily(13, 600, valueColour_.value_or(AppColors::textOn())); }, valueLineLimit, this);
    value_->setText(value);
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 6, 0, 6);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(4);
    applyWidth();
}

void AppInfoRow::setLabel(const QString& label) { label_->setText(label); }
void AppInfoRow::setValue(const QString& value) { value_->setText(value); }

void AppInfoRow::setValueColor(std::optional<quint32> colour) {
    valueColour_ = colour;
    value_->update();
}

void AppInfoRow::setLabelWidth(int width) {
    labelWidth_ = width;
    applied_ = false;
    applyWidth();
}

void AppInfoRow::resizeEvent(QResizeEvent* event) {
    applyWidth();
    View::resizeEvent(event);
}

void AppInfoRow::applyWidth() {
    const bool beside = width() >= besideFromWidth;
    if (applied_ && beside == beside_) return;
    applied_ = true;
    beside_ = beside;
    grid_->removeWidget(icon_);
    grid_->removeWidget(label_);
    grid_->removeWidget(value_);
    // Without an icon its column stays out of the grid, so the label starts at the edge.
    if (!icon_->isHidden()) grid_->addWidget(icon_, 0, 0, Qt::AlignTop);
    grid_->addWidget(label_, 0, 1, Qt::AlignTop);
    if (beside) {
        label_->setFixedWidth(labelWidth_);
        grid_->addWidget(value_, 0, 2, Qt::AlignTop);
        grid_->setColumnStretch(1, 0);
        grid_->setColumnStretch(2, 1);
    } else {
        label_->setMinimumWidth(0);
        label_->setMaximumWidth(QWIDGETSIZE_MAX);
        grid_->addWidget(value_, 1, 0, 1, 3);
        grid_->setColumnStretch(1, 1);
        grid_->setColumnStretch(2, 0);
    }
    grid_->activate();
}

}  // namespace tarvo
