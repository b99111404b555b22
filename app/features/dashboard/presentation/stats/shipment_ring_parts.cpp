/*
 * Builds the widgets around the ring: the ring box with its centre text, the legend and summary
 * chips, and the overlay for the connector. They hold display state and report the pointer through
 * std::function members, which the owner may leave unset. The owner passes new state back through
 * setRing, setCentre, setHighlighted and setConnector. Apart from setCentre, these setters return
 * early when nothing changed and otherwise ask for a repaint, so they can be called on every
 * pointer move. The hit test and the painting use the same box size and the same segments.
 */
#include "features/dashboard/presentation/stats/shipment_ring_parts.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int centreCountSize = 30;
constexpr int legendDotSize = 9;
constexpr qreal chipRadius = 10;
// The legend chip's measures: its padding, and the gaps after the dot, the label and the count.
constexpr int legendPadX = 11;
constexpr int legendPadY = 9;
constexpr int legendDotGap = 7;
constexpr int legendCountGap = 5;
// The summary chip's padding and the gap between its label and value.
constexpr int summaryPadX = 12;
constexpr int summaryPadY = 10;
constexpr int summaryGap = 8;
constexpr int centreLineGap = 2;

}  // namespace

// The side is fixed, while the centre text is placed by hand in resizeEvent, which needs the
// layout attached to centre_ here.
ShipmentRingBox::ShipmentRingBox(int side, int centreWidth, QWidget* parent)
    : QWidget(parent), centreWidth_(centreWidth), centre_(new QWidget(this)) {
    setObjectName(u"shipment-ring-region"_s);
    setFixedSize(side, side);
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // go unnoticed.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    count_ = new ThemedText(u"shipment-ring-centre-count"_s, [] {
        TextStyle style = AppType::metric();
        style.fontSize = centreCountSize;
        return style;
    });
    count_->setHorizontalAlignment(Qt::AlignHCenter);
    label_ = new ThemedText(u"shipment-ring-centre-label"_s, [] { return AppType::secondary(); }, 2);
    label_->setHorizontalAlignment(Qt::AlignHCenter);
    Column{count_, Space{centreLineGap}, label_}.attachTo(centre_);
    // The text lies over the ring box, so it lets the pointer through to the box's own handlers.
    centre_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShipmentRingBox::setRing(const RingPaint& ring) {
    if (ring == ring_) return;
    ring_ = ring;
    update();
}

void ShipmentRingBox::setCentre(const QString& count, const QString& label) {
    count_->setText(count);
    label_->setText(label);
    centre_->adjustSize();
    // New text can change the height, but the fixed box gets no resize event from that, so the
    // placement is run directly. The handler does not read its event, which makes null acceptable.
    resizeEvent(nullptr);
}

void ShipmentRingBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShipmentRing(painter, QSizeF(size()), ring_);
}

void ShipmentRingBox::mouseMoveEvent(QMouseEvent* event) {
    // Called for every move, also with an empty value when the pointer is in the hole, in a gap or
    // outside the band. A receiver that needs only changes has to compare for itself.
    if (onHover) onHover(hitTestRing(event->position(), QSizeF(size()), ring_.segments));
}

void ShipmentRingBox::mouseReleaseEvent(QMouseEvent* event) {
    // The group is taken from the release position, not from where the button went down.
    if (event->button() == Qt::LeftButton && onTap) onTap(hitTestRing(event->position(), QSizeF(size()), ring_.segments));
}

void ShipmentRingBox::leaveEvent(QEvent*) {
    if (onLeave) onLeave();
}

void ShipmentRingBox::resizeEvent(QResizeEvent*) {
    // The height is asked for the fixed text width, since wrapped text grows downwards. In a box
    // of side 200, a text 120 wide and 60 high is placed at (40, 70).
    const int height = centre_->layout()->totalHeightForWidth(centreWidth_);
    centre_->setGeometry((width() - centreWidth_) / 2, (this->height() - height) / 2, centreWidth_, height);
}

// `safeTotal` is the divisor of the share, so it must not be 0.
ShipmentLegendChip::ShipmentLegendChip(int status, const QString& label, qint64 count, qint64 safeTotal, QWidget* parent)
    : QWidget(parent), status_(status), colour_(ringStatusColour(status)) {
    setObjectName(u"shipment-legend-%1"_s.arg(status));
    // A chip that filters is a button to keyboard and screen reader too, named by its label and figures.
    tapToOpen(this, [this] {
        if (onTap) onTap();
    });
    const quint32 colour = colour_;
    // The painter captures the chip itself because it reads highlighted_ at each paint; a copied
    // flag would stay at its first value.
    auto* dot = new PaintedArea(
        [this, colour](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(colour));
            p.drawEllipse(box);
            if (highlighted_) {
                p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, 0.25)));
                p.drawEllipse(box.adjusted(-2, -2, 2, 2));
            }
        },
        QSize(legendDotSize, legendDotSize));
    auto* name = new ThemedText(u"shipment-legend-label"_s, [] { return AppType::label(); });
    name->setText(label);
    auto* shown = new ThemedText(u"shipment-legend-count"_s, [colour] { return AppType::cardTitle().withColor(colour); });
    shown->setText(QString::number(count));
    auto* share = new ThemedText(u"shipment-legend-share"_s, [] { return AppType::secondary(); });
    // Shares are rounded one by one, so they need not add up to 100: three groups of 1 in a total
    // of 3 show 33% each.
    share->setText(u"(%1%)"_s.arg(qRound64(double(count) * 100 / double(safeTotal))));
    Row{Align{Qt::AlignVCenter, dot}, Space{legendDotGap}, name, Space{legendDotGap}, shown, Space{legendCountGap}, share}
        .padding(legendPadX, legendPadY).attachTo(this);
}

void ShipmentLegendChip::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    update();
    // The dot is a child that paints its own highlight, so the children are asked to repaint along
    // with the chip.
    for (QWidget* child : findChildren<QWidget*>()) child->update();
}

void ShipmentLegendChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(colour_, highlighted_ ? 0.45 : 0.16)), 1));
    p.setBrush(QColor::fromRgba(color_space::withOpacity(colour_, highlighted_ ? 0.14 : 0.055)));
    // Moving the edges in by half a pixel centres the 1 pixel border on whole pixels and keeps it
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), chipRadius, chipRadius);
}

void ShipmentLegendChip::enterEvent(QEnterEvent*) {
    if (onEnter) onEnter();
}

void ShipmentLegendChip::leaveEvent(QEvent*) {
    if (onLeave) onLeave();
}

// The chip is created without a parent, so the caller has to place it in a layout or give it one.
QWidget* shipmentSummaryChip(const QString& key, quint32 colour, const QString& label, const QString& value) {
    // The colour is captured by value because painting happens after this function has returned.
    auto* chip = withKey(new PaintedArea([colour](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(color_space::withOpacity(colour, 0.18)), 1));
        p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, 0.08)));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), chipRadius, chipRadius);
    }),
                         key);
    auto* name = new ThemedText(u"shipment-summary-label"_s, [] { return AppType::secondary(); });
    name->setText(label);
    auto* shown = new ThemedText(u"shipment-summary-value"_s, [colour] { return AppType::cardTitle().withColor(colour); });
    shown->setText(value);
    Row{name, Space{summaryGap}, shown}.padding(summaryPadX, summaryPadY).attachTo(chip);
    return chip;
}

ShipmentConnectorLayer::ShipmentConnectorLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(u"shipment-connector-layer"_s);
    // The layer lies over the chart, so it must let the pointer through for the ring and chips to
    // receive it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShipmentConnectorLayer::setConnector(std::optional<RingConnector> connector) {
    // Two empty values are equal too, so clearing an already clear layer costs no repaint.
    if (connector == connector_) return;
    connector_ = std::move(connector);
    update();
}

// No transform is applied, so the connector's points must be in this layer's own coordinates. With
// no connector nothing is drawn, and the repaint asked for by setConnector removes the old line.
void ShipmentConnectorLayer::paintEvent(QPaintEvent*) {
    if (!connector_) return;
    QPainter painter(this);
    paintRingConnector(painter, *connector_);
}

}  // namespace tarvo
