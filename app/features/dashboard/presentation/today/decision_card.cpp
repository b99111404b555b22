/*
 * Builds the two forms of a decision awaiting the user: a full card and a one-line row. Both take
 * their texts, count and routes from DecisionCardData and hand a route to the `open` callback when
 * used. The card can have a second target, since its count opens a separate route when the data
 * has one. Its width decides between full and compact layout through resizeEvent and setCompact.
 * Data and language are fixed at construction, so a change of either needs a new widget; theme
 * colours in the hand-painted parts are read at paint time.
 */
#include "features/dashboard/presentation/today/decision_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

constexpr int decisionTileSize = 34;
constexpr int decisionIconSize = 20;
constexpr int decisionArrowSize = 18;
constexpr int decisionCountSize = 30;
constexpr qreal decisionTint = 0.12;

// Used for the icon tile and the row's count. Buttons and arrows choose their colours separately,
// with blue for a decision that is not critical.
quint32 decisionAccent(bool critical) { return critical ? AppPalette::red500 : AppPalette::amber500; }

// Icon and accent are captured by value because the painter runs long after this call.
QWidget* decisionIconTile(const QString& icon, quint32 accent) {
    return new PaintedArea(
        [icon, accent](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(accent, decisionTint)));
            p.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
            const QSizeF side(decisionIconSize, decisionIconSize);
            // The icon is centred by stepping back half its size: in a tile of 34 an icon of 20
            // starts at (7, 7).
            materialIcon(icon, [accent] { return accent; })
                .paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(decisionTileSize, decisionTileSize));
}

// The arrow follows the language and not the widget's layout direction: right for English, left
// for Arabic.
QWidget* forwardMark(bool isEn, quint32 colour, int size) {
    const QString icon = isEn ? u"chevron_right"_s : u"chevron_left"_s;
    return new PaintedArea(
        [icon, colour](QPainter& p, const QRectF& box) { materialIcon(icon, [colour] { return colour; }).paint(&p, box.toRect()); },
        QSize(size, size));
}

// The count in large figures; one with a route of its own is underlined with dots and followed by a
// list icon, and opens that route.
class DecisionCount : public QWidget {
public:
    DecisionCount(qint64 count, bool linked) : text_(QString::number(count)), linked_(linked) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    // The width has to match what paintEvent draws: the digits and, when linked, a gap and the
    // icon. Both take their metrics from countFont, so they stay in step.
    QSize sizeHint() const override {
        const QFontMetrics metrics(countFont());
        return {metrics.horizontalAdvance(text_) + (linked_ ? AppSpace::s4 + decisionIconSize : 0),
                metrics.height() + AppSpace::s4};
    }
    // The minimum equals the wanted size, so a layout that respects it does not cut off digits or
    // icon.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFontMetrics metrics(countFont());
        const quint32 colour = AppColors::textOn();
        const int textWidth = metrics.horizontalAdvance(text_);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // From right to left the digits sit at the right edge and the icon goes to their left;
        // otherwise they start at 0 with the icon after them.
        const int textX = rtl ? width() - textWidth : 0;
        p.setFont(countFont());
        p.setPen(QColor::fromRgba(colour));
        // drawText takes the baseline, so the font's ascent puts the top of the text at the
        // widget's top edge.
        p.drawText(QPoint(textX, metrics.ascent()), text_);
        if (!linked_) return;
        QPen dots(QColor::fromRgba(AppColors::textSubOn()), 1.2, Qt::DotLine);
        p.setPen(dots);
        // Three pixels below the baseline; the extra height in sizeHint leaves room under the
        // text.
        const int underline = metrics.ascent() + 3;
        p.drawLine(textX, underline, textX + textWidth, underline);
        const int iconX = rtl ? textX - AppSpace::s4 - decisionIconSize : textX + textWidth + AppSpace::s4;
        materialIcon(u"list"_s, [] { return AppColors::textSubOn(); })
            .paint(&p, QRect(iconX, (metrics.height() - decisionIconSize) / 2, decisionIconSize, decisionIconSize));
    }

private:
    // The font is built afresh at each call, so a changed metric style reaches both measuring and
    // painting.
    static QFont countFont() {
        TextStyle style = AppType::metric();
        style.fontSize = decisionCountSize;
        return style.toFont();
    }

    QString text_;
    bool linked_;
};

}  // namespace

// `open` is copied into each handler and the routes are captured by value, because `card` is a
// reference that may be gone by the time of a tap.
DecisionCard::DecisionCard(const DecisionCardData& card, bool isEn, std::function<void(const QString& route)> open,
                           QWidget* parent)
    : View(parent), critical_(card.item.critical) {
    setObjectName(u"decision-card-"_s + attentionKindName(card.item.kind));
    const quint32 accent = decisionAccent(critical_);
    auto* count = new DecisionCount(card.item.count, card.hasSeparateCountRoute());
    // Only a count with its own route gets a name, tooltip and tap handler. It opens countRoute,
    // while the button and the card as a whole open item.route.
    if (card.hasSeparateCountRoute()) {
        count->setObjectName(u"decision-count-"_s + attentionKindName(card.item.kind));
        count->setToolTip(isEn ? u"View shipments"_s : u"عرض الشحنات"_s);
        tapToOpen(count, [open, route = card.countRoute] { open(route); });
    }
    // The stretch after the tile pushes the urgent chip, when there is one, to the far end of the
    // header.
    std::vector<LayoutItem> header{decisionIconTile(card.icon, accent), Stretch{}};
    if (critical_) {
        auto* urgent = withKey(new AppStatusChip(isEn ? u"Urgent"_s : u"عاجل"_s, AppStatusKind::danger), u"decision-urgent"_s);
        urgent->setDense(true);
        header.emplace_back(Align{Qt::AlignVCenter, urgent});
    }
    auto* title = new ThemedText(u"decision-title"_s, [] { return AppType::cardTitle(); }, 2);
    title->setText(card.title);
    subtitle_ = new ThemedText(u"decision-subtitle"_s, [] { return AppType::secondary(); }, 2);
    subtitle_->setText(card.item.subtitle);
    action_ = withKey(new AppButton(card.actionLabel, [open, route = card.item.route] { open(route); },
                                    critical_ ? AppButtonVariant::danger : AppButtonVariant::primary),
                      u"decision-action"_s);
    action_->setCompact(true);
    arrow_ = forwardMark(isEn, critical_ ? AppPalette::red500 : AppPalette::blue600, decisionArrowSize);
    // The stretch below the subtitle takes up spare height, so the action stays at the bottom when
    // cards of different text lengths share a height.
    Column{Row{std::move(header)}.spacing(AppSpace::s8), count, title, subtitle_, Stretch{},
           Row{action_, Align{Qt::AlignVCenter, arrow_}, Stretch{}}.spacing(AppSpace::s6)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s14)
        .attachTo(this);
    tapToOpen(this, [open, route = card.item.route] { open(route); });
}

// The compact form hides the subtitle and arrow and lets the button expand. The early return
// matters because resizing calls this at each step, while the layout has to change only when the
// limit is crossed.
void DecisionCard::setCompact(bool compact) {
    if (compact == compact_) return;
    compact_ = compact;
    subtitle_->setVisible(!compact);
    arrow_->setVisible(!compact);
    action_->setExpand(compact);
}

void DecisionCard::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    // The comparison is strict, so a card exactly compactBelow wide keeps the full form.
    setCompact(event->size().width() < compactBelow);
}

void DecisionCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A critical card gets a translucent red fill and a stronger red border; others use the
    // theme's background and border colours.
    const quint32 fill = critical_ ? color_space::withOpacity(AppPalette::red500, 0.06) : AppColors::bg();
    const quint32 border = critical_ ? color_space::withOpacity(AppPalette::red500, 0.45) : AppColors::borderColor();
    p.setPen(QPen(QColor::fromRgba(border), 1));
    p.setBrush(QColor::fromRgba(fill));
    p.drawRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
}

// The compact counterpart of the card: it has no subtitle and no separate count route, so a tap on
// the row leads to item.route.
QWidget* decisionRow(const DecisionCardData& card, bool isEn, std::function<void(const QString& route)> open) {
    const quint32 tint = decisionAccent(card.item.critical);
    auto* pill = new ThemedText(u"decision-row-count"_s, [tint] {
        TextStyle style = AppType::label().withColor(tint);
        style.fontWeight = 700;
        return style;
    });
    pill->setText(QString::number(card.item.count));
    pill->setHorizontalAlignment(Qt::AlignHCenter);
    // A corner radius of half the height makes the ends semicircles whatever the font size; a box
    // 24 high gets a radius of 12.
    auto* pillBox = new PaintedArea([tint](QPainter& p, const QRectF& box) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(color_space::withOpacity(tint, decisionTint)));
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    });
    Row{pill}.padding(AppSpace::s10, AppSpace::s2).attachTo(pillBox);
    auto* title = new ThemedText(u"decision-row-title"_s, [] { return AppType::body(); });
    title->setText(card.title);
    auto* action = new ThemedText(u"decision-row-action"_s, [] { return AppType::label().withColor(AppPalette::blue600); });
    action->setText(card.actionLabel);
    // The title takes the spare width, so the action text and arrow line up at the far end across
    // rows of equal width.
    auto* row = withKey(Row{Align{Qt::AlignVCenter, pillBox}, Flex{1, title}, action,
                            forwardMark(isEn, AppPalette::blue600, decisionArrowSize)}
                            .spacing(AppSpace::s10)
                            .padding(AppSpace::s4, AppSpace::s8)
                            .build(),
                        u"decision-row-"_s + attentionKindName(card.item.kind));
    tapToOpen(row, [open, route = card.item.route] { open(route); });
    return row;
}

}  // namespace tarvo
