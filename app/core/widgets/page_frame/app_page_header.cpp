#include "core/widgets/page_frame/app_page_header.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/flow_layout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr quint32 eyebrowOrange = 0xFFF97316;

// The orange pill behind the eyebrow text.
class EyebrowPill : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(eyebrowOrange, 0.30)), 1));
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(eyebrowOrange, 0.12)));
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal round = std::min<qreal>(box.height() / 2, 14);
        painter.drawRoundedRect(box, round, round);
    }
};

}  // namespace

AppPageHeader::AppPageHeader(QWidget* parent) : View(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    eyebrowPill_ = new EyebrowPill(this);
    eyebrowPill_->setObjectName(u"app_page_header_eyebrow_pill"_s);
    eyebrow_ = new ThemedText(u"app_page_header_eyebrow"_s,
                              [] { return TarvoFonts::ui({.color = eyebrowOrange, .fontSize = 11.5, .fontWeight = 800}); },
                              2, eyebrowPill_);
    auto* pillLayout = new QHBoxLayout(eyebrowPill_);
    pillLayout->setContentsMargins(10, 3, 10, 3);
    pillLayout->addWidget(eyebrow_);
    eyebrowPill_->hide();

    title_ = new ThemedText(u"app_page_header_title"_s, [] { return AppType::pageTitle(); }, 4, this);
    subtitle_ = new ThemedText(
        u"app_page_header_subtitle"_s,
        [] {
            TextStyle s = AppType::secondary();
            s.fontSize = 13.5;
            s.height = 1.5;
            return s;
        },
        6, this);
    subtitle_->hide();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(eyebrowPill_, 0, Qt::AlignLeading);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    titleRow_ = new QHBoxLayout;
    titleRow_->setSpacing(12);
    titleRow_->addLayout(texts, 1);

    actionArea_ = new QWidget(this);
    actionArea_->setObjectName(u"app_page_header_actions"_s);
    actionFlow_ = new FlowLayout(actionArea_);
    actionFlow_->setHorizontalSpacing(8);
    actionFlow_->setVerticalSpacing(6);
    actionArea_->hide();

    main_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    main_->setSpacing(16);
    main_->addLayout(titleRow_, 1);
    main_->addWidget(actionArea_);
    applyMode();
}

void AppPageHeader::setTitle(const QString& title) { title_->setText(title); }

void AppPageHeader::setSubtitle(const QString& subtitle) {
    subtitle_->setText(subtitle);
    subtitle_->setVisible(!subtitle.isEmpty());
}

void AppPageHeader::setEyebrow(const QString& eyebrow) {
    eyebrow_->setText(eyebrow);
    eyebrowPill_->setVisible(!eyebrow.isEmpty());
}

void AppPageHeader::setLeading(QWidget* leading) {
    if (leading_) delete leading_;
    leading_ = leading;
    if (leading_) titleRow_->insertWidget(0, leading_, 0, Qt::AlignTop);
}

void AppPageHeader::setPrimaryAction(QWidget* primary) {
    if (primary_) delete primary_;
    primary_ = primary;
    refillActions();
}

void AppPageHeader::setActions(const QList<QWidget*>& actions) {
    qDeleteAll(actions_);
    actions_ = actions;
    refillActions();
}

void AppPageHeader::setTextScale(qreal scaleOfOne) {
    textScale_ = scaleOfOne;
    applyMode();
}

bool AppPageHeader::hasActionArea() const { return primary_ || !actions_.isEmpty(); }

void AppPageHeader::refillActions() {
    while (QLayoutItem* item = actionFlow_->takeAt(0)) delete item;
    if (primary_) actionFlow_->addWidget(primary_);
    for (QWidget* action : actions_) actionFlow_->addWidget(action);
    actionArea_->setVisible(hasActionArea());
}

void AppPageHeader::resizeEvent(QResizeEvent* event) {
    applyMode();
    View::resizeEvent(event);
}

void AppPageHeader::applyMode() {
    const bool stacked = width() < stackedBelowWidth || textScale_ > 1.2;
    if (modeApplied_ && stacked == stacked_) return;
    modeApplied_ = true;
    stacked_ = stacked;
    title_->setMaxLines(stacked ? 6 : 4);
    subtitle_->setMaxLines(stacked ? 8 : 6);
    eyebrow_->setMaxLines(stacked ? 4 : 2);
    main_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    main_->setAlignment(actionArea_, stacked ? Qt::AlignTrailing : Qt::AlignVCenter);
    main_->setContentsMargins(24, stacked ? 18 : 22, 24, 16);
    main_->activate();
}

void AppPageHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(themeInForce().scheme.surface));
    constexpr qreal border = 1.2;
    painter.fillRect(QRectF(0, height() - border, width(), border), QColor::fromRgba(AppColors::borderColor()));
}

}  // namespace tarvo
