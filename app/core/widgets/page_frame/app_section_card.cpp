#include "core/widgets/page_frame/app_section_card.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

// The rounded bar in the theme's primary colour before a card title.
class AccentBar : public QWidget {
public:
    explicit AccentBar(QWidget* parent) : QWidget(parent) {
        setObjectName(u"app_section_card_accent"_s);
        setFixedSize(4, 22);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(themeInForce().scheme.primary, 0.85)));
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
    }
};

}  // namespace

AppSectionCard::AppSectionCard(QWidget* child, QWidget* parent) : CardFrame(parent) {
    setObjectName(u"app_section_card"_s);
    header_ = new QWidget(this);
    header_->setObjectName(u"app_section_card_header"_s);
    headerRow_ = new QHBoxLayout(header_);
    headerRow_->setContentsMargins(defaultPadding, 14, defaultPadding, 14);
    headerRow_->setSpacing(10);
    headerRow_->addWidget(new AccentBar(header_), 0, Qt::AlignVCenter);
    titleText_ = new ThemedText(u"app_section_card_title"_s, [] { return AppType::cardTitle(); }, 2, header_);
    headerRow_->addWidget(titleText_, 1);
    divider_ = new ThemeDivider(Qt::Horizontal, 0, this);
    divider_->setObjectName(u"app_section_card_divider"_s);

    childBox_ = new QVBoxLayout;
    childBox_->setContentsMargins(defaultPadding, defaultPadding, defaultPadding, defaultPadding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 3);
    column->setSpacing(0);
    column->addWidget(header_);
    column->addWidget(divider_);
    column->addLayout(childBox_, 1);
    setChild(child);
    showHeader();
}

void AppSectionCard::setTitle(const QString& title) {
    title_ = title;
    titleText_->setText(title);
    showHeader();
}

void AppSectionCard::setTrailing(QWidget* trailing) {
    delete trailing_;
    trailing_ = trailing;
    if (trailing_) headerRow_->addWidget(trailing_, 0, Qt::AlignVCenter);
    showHeader();
}

void AppSectionCard::setChild(QWidget* child) {
    delete child_;
    child_ = child;
    if (child_) childBox_->addWidget(child_);
}

void AppSectionCard::setContentPadding(const QMargins& padding) { childBox_->setContentsMargins(padding); }

void AppSectionCard::showHeader() {
    header_->setVisible(hasHeader());
    divider_->setVisible(hasHeader());
}

}  // namespace tarvo
