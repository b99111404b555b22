/*
 * Lays out key figures and filter controls according to whether the window is compact. The strip
 * has no layout object: it measures its cards in heightForWidth() and positions them in place(),
 * and the two must wrap alike or the reserved height won't match the rows drawn. The filter bar
 * keeps one box layout and turns its direction in arrange(), which runs at construction and again
 * on resize.
 */
#include "features/feedback/presentation/widgets/feedback_blocks.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/app_width_class.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <algorithm>

namespace tarvo {

namespace {
constexpr int kpiIconSide = 22;
constexpr int kpiTileSide = 44;

// The icon in the accent colour on a 12 % tint of it.
class AccentTile : public QWidget {
public:
    AccentTile(const QIcon& icon, quint32 accent) : accent_(accent) {
        setFixedSize(kpiTileSide, kpiTileSide);
        // The colour is captured by value because the view keeps the callback after this
        // constructor has returned.
        auto* view = new TintedIconView(icon, kpiIconSide, [accent] { return accent; });
        Center{view}.attachTo(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(accent_, 0.12)));
        painter.drawRoundedRect(QRectF(rect()), AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    quint32 accent_;
};

QWidget* kpiCard(const AppKpiCardData& data) {
    auto* card = new CardFrame;
    card->setObjectName(u"feedback_kpi_card"_s);
    auto* tile = new AccentTile(data.icon, data.accent);
    auto* value = new ThemedText(u"feedback_kpi_value"_s, [] { return AppType::metric(); });
    value->setText(data.value);
    auto* label = new ThemedText(u"feedback_kpi_label"_s, [] { return AppType::label().withColor(AppColors::textSubOn()); }, 2);
    label->setText(data.label);
    auto* caption = new ThemedText(u"feedback_kpi_caption"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    caption->setText(data.caption);
    Row{Align{Qt::AlignTop, tile}, Flex{1, Column{value, label, caption}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s14)
        .attachTo(card);
    return card;
}
}  // namespace

int feedbackPagePadding(const QWidget& page) { return AppBreakpointsX(page).isCompact() ? AppSpace::s16 : AppSpace::s24; }

FeedbackKpiStrip::FeedbackKpiStrip(const QList<AppKpiCardData>& cards, QWidget* parent) : QWidget(parent) {
    setObjectName(u"feedback_kpi_strip"_s);
    for (const AppKpiCardData& data : cards) {
        QWidget* card = kpiCard(data);
        // place() sets geometry in the strip's coordinates, so the cards must be its direct
        // children; the strip also deletes them.
        card->setParent(this);
        cards_.append(card);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Compactness is read from the widget, while the argument only sets the size: outside compact mode
// 700 gives 225 and 180 gives 180. The lower bound of 1 keeps the result positive at zero width.
int FeedbackKpiStrip::cardWidthAt(int width) const {
    return AppBreakpointsX(*this).isCompact() ? std::max(width, 1) : std::min(cardWidth, std::max(width, 1));
}

// Adds up row heights without moving a card; no cards give 0. At width 700 the cards start at 0,
// 237 and 474, and the third ends at 699, so three fit; at 698 the third wraps. Rows 80 and 90
// high then total 80 + 12 + 90 = 182.
int FeedbackKpiStrip::heightForWidth(int width) const {
    const int card = cardWidthAt(width);
    int x = 0;
    int lineHeight = 0;
    int total = 0;
    for (QWidget* widget : cards_) {
        const int h = widget->hasHeightForWidth() ? widget->heightForWidth(card) : widget->sizeHint().height();
        // With x at 0 a card stays put even if it is too wide, which avoids an empty row above it.
        if (x > 0 && x + card > width) {
            total += lineHeight + gap;
            x = 0;
            lineHeight = 0;
        }
        x += card + gap;
        lineHeight = std::max(lineHeight, h);
    }
    return total + lineHeight;
}

QSize FeedbackKpiStrip::sizeHint() const {
    // Assumes room for at least one card, so a strip that is still narrow doesn't ask for the
    // height of squeezed cards.
    const int width = std::max(this->width(), cardWidth);
    return {width, heightForWidth(width)};
}

void FeedbackKpiStrip::resizeEvent(QResizeEvent*) { place(); }

void FeedbackKpiStrip::place() {
    const int width = this->width();
    const int card = cardWidthAt(width);
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (QWidget* widget : cards_) {
        const int h = widget->hasHeightForWidth() ? widget->heightForWidth(card) : widget->sizeHint().height();
        if (x > 0 && x + card > width) {
            y += lineHeight + gap;
            x = 0;
            lineHeight = 0;
        }
        // Right to left mirrors x only: at width 700 the first card lands at 700 - 0 - 225 = 475,
        // the second at 238.
        widget->setGeometry(rtl ? width - x - card : x, y, card, h);
        x += card + gap;
        lineHeight = std::max(lineHeight, h);
    }
    // sizeHint() depends on the current width, so the parent layout has to ask again after a
    // resize.
    updateGeometry();
}

FeedbackFilterBar::FeedbackFilterBar(QWidget* searchField, const QList<QWidget*>& controls, QWidget* parent)
    : CardFrame(parent), search_(searchField) {
    setObjectName(u"feedback_filter_bar"_s);
    // With no controls controls_ stays null, and the field is the layout's sole item.
    if (!controls.isEmpty()) controls_ = Wrap{layoutItems(controls)}.spacing(AppSpace::s8).build();
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins(AppSpace::s14, AppSpace::s12, AppSpace::s14, AppSpace::s12);
    layout_->setSpacing(AppSpace::s12);
    layout_->addWidget(search_, 1);
    if (controls_) layout_->addWidget(controls_);
    arrange();
}

void FeedbackFilterBar::resizeEvent(QResizeEvent* event) {
    CardFrame::resizeEvent(event);
    arrange();
}

void FeedbackFilterBar::arrange() {
    const bool stacked = AppBreakpointsX(*this).isCompact();
    // arranged_ lets the first call through even when the mode equals stacked_'s initial false;
    // later resizes within the same mode leave the layout alone.
    if (arranged_ && stacked == stacked_) return;
    arranged_ = true;
    stacked_ = stacked;
    layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Stretch follows the layout's direction, so in a column a factor of 1 would claim spare
    // height instead of width.
    layout_->setStretchFactor(search_, stacked ? 0 : 1);
}

}  // namespace tarvo
