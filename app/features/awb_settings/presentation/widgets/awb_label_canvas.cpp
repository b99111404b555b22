/*
 * Paints the label's elements and lets the user select, move, resize and drop them with the mouse.
 * The element list and the selected index are the shared state: a press picks the selection and a
 * gesture, moves apply pointer steps to the selected element, and the release ends the gesture.
 * Painting and hit testing both take their boxes from drawnRect, so what is seen is what can be
 * grabbed. selectionChanged reports selection changes only; moving, resizing and editing an
 * element just repaint.
 */
#include "features/awb_settings/presentation/widgets/awb_label_canvas.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "features/awb_settings/data/models/awb_label_layout.h"
#include "features/awb_settings/presentation/widgets/awb_canvas_geometry.h"
#include "features/awb_settings/presentation/widgets/awb_palette_entries.h"

#include <QtCore/QDateTime>
#include <QtCore/QMimeData>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr int canvasShadowBlur = 16;
constexpr double canvasSelectedFrame = 1.5;
constexpr int canvasBarsPixelSize = 14;
constexpr double canvasBarsSpacing = 2;
constexpr int canvasQrIconSide = 40;
constexpr int canvasLogoIconSide = 30;
constexpr double canvasTextFrame = 1;  // the faint frame around every text element adds to its size
// Qt sets fonts in whole pixels; sizes past the canvas height draw nothing more.
constexpr double canvasLargestFont = awbCanvasHeight;

// Keeps the alpha byte, which the QColor constructor taking a plain QRgb ignores. The translucent
// shadow and text frames depend on it.
QColor canvasColour(quint32 argb) { return QColor::fromRgba(argb); }

}  // namespace

AwbLabelCanvas::AwbLabelCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(u"awb-canvas"_s);
    // One canvas unit is one widget pixel, so pointer positions serve as canvas coordinates
    // without conversion.
    setFixedSize(int(awbCanvasWidth), int(awbCanvasHeight));
    setLayoutDirection(Qt::LeftToRight);
    setAcceptDrops(true);
    // Without tracking, Qt sends moves only while a button is held, and the cursor could not
    // follow what it hovers over.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(canvasShadowBlur);
    shadow->setOffset(0, 2);
    shadow->setColor(canvasColour(color_space::withOpacity(AppPalette::black, 0.12)));
    setGraphicsEffect(shadow);
}

// Ends a running gesture and drops the selection, since the old index could point at a different
// element or past the end of the new list. The signal is sent even if nothing was selected before.
void AwbLabelCanvas::setElements(QList<AwbElement> elements) {
    elements_ = std::move(elements);
    gesture_ = Gesture::none;
    selected_ = -1;
    update();
    emit selectionChanged();
}

// `at` is the wanted top-left corner and is pulled inside the canvas. The element goes to the end
// of the list, which puts it on top.
void AwbLabelCanvas::addElement(const AwbPaletteEntry& entry, QPointF at) {
    const QSizeF size = awbNewElementSize(entry.type);
    const QPointF placed = awbClampedPosition(at, size);
    elements_.append({.id = QString::number(QDateTime::currentMSecsSinceEpoch()),
                      .type = entry.type,
                      .fieldKey = entry.fieldKey,
                      .label = entry.label,
                      .x = placed.x(),
                      .y = placed.y(),
                      .width = size.width(),
                      .height = size.height(),
                      .fontSize = 12,
                      .isBold = false});
    // The last index cannot be selected already, so this reports a selection change for each added
    // element.
    select(int(elements_.size()) - 1);
    update();
}

// The pointer leads into the list and is valid only until the list changes.
const AwbElement* AwbLabelCanvas::selected() const {
    return selected_ >= 0 && selected_ < elements_.size() ? &elements_[selected_] : nullptr;
}

// An index out of range clears the selection. Choosing the current index again does nothing, so
// pressing a selected element to move it sends no signal.
void AwbLabelCanvas::select(int index) {
    const int chosen = index >= 0 && index < elements_.size() ? index : -1;
    if (chosen == selected_) return;
    selected_ = chosen;
    update();
    emit selectionChanged();
}

// Edits the element in place and does nothing without a selection. No signal follows, so the
// caller has to refresh whatever else shows the element.
void AwbLabelCanvas::changeSelected(const std::function<void(AwbElement&)>& change) {
    if (selected_ < 0) return;
    change(elements_[selected_]);
    update();
}

void AwbLabelCanvas::removeSelected() {
    const AwbElement* chosen = selected();
    if (!chosen) return;
    // The id is copied because the removal moves or destroys the element that `chosen` points to.
    const QString id = chosen->id;
    // Goes by id, so elements sharing the id leave together, just as paintEvent frames them
    // together.
    elements_.removeIf([&id](const AwbElement& element) { return element.id == id; });
    selected_ = -1;
    gesture_ = Gesture::none;
    update();
    emit selectionChanged();
}

// Measuring and painting both use this font, which keeps the measured box and the drawn text in
// step. The lower bound matters because Qt rejects pixel sizes of 0 or less; 12.5 is rounded to
// 13.
QFont AwbLabelCanvas::textFont(const AwbElement& element) const {
    QFont shown = font();
    shown.setPixelSize(int(std::lround(std::clamp(element.fontSize, 1.0, canvasLargestFont))));
    shown.setWeight(element.isBold ? QFont::Bold : QFont::Normal);
    return shown;
}

// The size includes the frame on both sides, 2 units per axis. At a width of 100 or less the label
// is measured as one line, above that it is wrapped.
QSizeF AwbLabelCanvas::textSize(const AwbElement& element) const {
    const QFontMetricsF metrics(textFont(element));
    const double frame = 2 * canvasTextFrame;
    if (element.width <= awbTextOwnWidthAbove)
        return metrics.size(Qt::TextSingleLine, element.label) + QSizeF(frame, frame);
    // Far-off widths are never painted, and Qt's text layout overflows on them.
    if (element.width > awbPaintableReach) return {};
    // An element 330 wide wraps at 328, the width left inside its frame. The huge height leaves
    // the number of lines unlimited.
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, element.width - frame, awbPaintableReach), Qt::TextWordWrap, element.label);
    return wrapped.size() + QSizeF(frame, frame);
}

// Measures the label only for text, as the other kinds are drawn at their stored size.
QRectF AwbLabelCanvas::drawnRect(int index) const {
    const AwbElement& element = elements_[index];
    return awbDrawnRect(element, element.type == AwbElementType::text ? textSize(element) : QSizeF());
}

// Keeps list order, which awbHitAt needs to find the topmost element and to return an index that
// fits the list.
QList<QRectF> AwbLabelCanvas::drawnRects() const {
    QList<QRectF> rects;
    for (int i = 0; i < elements_.size(); ++i) rects.append(drawnRect(i));
    return rects;
}

// Draws placeholders, not real codes or images. The caller saves the painter and sets the clip, so
// pen, font and brush can be changed here freely.
void AwbLabelCanvas::paintElement(QPainter& painter, const AwbElement& element, const QRectF& drawn) const {
    const QColor black = canvasColour(AppPalette::black);
    switch (element.type) {
    case AwbElementType::barcode: {
        painter.fillRect(drawn, canvasColour(AppPalette::grey300));
        QFont bars = font();
        bars.setPixelSize(canvasBarsPixelSize);
        bars.setLetterSpacing(QFont::AbsoluteSpacing, canvasBarsSpacing);
        painter.setFont(bars);
        painter.setPen(black);
        painter.drawText(drawn, Qt::AlignCenter, u"||||||||||||||||"_s);
        break;
    }
    case AwbElementType::qr: {
        painter.fillRect(drawn, canvasColour(AppPalette::grey300));
        // The icon keeps its side of 40 whatever the element's size; in a smaller element the
        // caller's clip cuts it off.
        const QRectF icon(drawn.center() - QPointF(canvasQrIconSide / 2.0, canvasQrIconSide / 2.0),
                          QSizeF(canvasQrIconSide, canvasQrIconSide));
        materialIcon(u"qr_code_2"_s, [] { return AppPalette::black; }).paint(&painter, icon.toRect());
        break;
    }
    case AwbElementType::logo: {
        painter.fillRect(drawn, canvasColour(AppPalette::grey200));
        const QRectF icon(drawn.center() - QPointF(canvasLogoIconSide / 2.0, canvasLogoIconSide / 2.0),
                          QSizeF(canvasLogoIconSide, canvasLogoIconSide));
        materialIcon(u"image"_s, [] { return AppPalette::grey500; }).paint(&painter, icon.toRect());
        break;
    }
    case AwbElementType::box:
        painter.setPen(QPen(black, 1));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width, so that the one-unit outline stays inside the element's
        // box.
        painter.drawRect(drawn.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case AwbElementType::line:
        painter.fillRect(drawn, black);
        break;
    case AwbElementType::text:
        painter.setFont(textFont(element));
        painter.setPen(black);
        // Leaves out the frame, so the text gets exactly the width it was wrapped to in textSize.
        painter.drawText(drawn.adjusted(canvasTextFrame, canvasTextFrame, -canvasTextFrame, -canvasTextFrame),
                         int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), element.label);
        break;
    }
}

void AwbLabelCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), canvasColour(AppPalette::white));
    const quint32 primary = themeInForce().scheme.primary;
    const QString selectedId = selected() ? selected()->id : QString();
    for (int i = 0; i < elements_.size(); ++i) {
        const AwbElement& element = elements_[i];
        const QRectF drawn = drawnRect(i);
        // Skipped before any drawing, because the text layout must not see far-off coordinates.
        if (!awbIsPaintable(drawn)) continue;
        painter.save();
        // One unit of slack around the box leaves room for smoothed edges while cutting off longer
        // content.
        painter.setClipRect(drawn.adjusted(-1, -1, 1, 1));
        paintElement(painter, element, drawn);
        // Restoring lifts the clip before the handle is painted; otherwise the half of it beyond
        // the corner would be cut.
        painter.restore();
        // The index test is needed because the selected id is empty without a selection and would
        // match an element with an empty id.
        const bool isSelected = selected_ >= 0 && element.id == selectedId;
        if (isSelected) {
            painter.setPen(QPen(canvasColour(primary), canvasSelectedFrame));
            painter.setBrush(Qt::NoBrush);
            // Inset by half of the 1.5 pen, so the frame stays within the element.
            painter.drawRect(drawn.adjusted(0.75, 0.75, -0.75, -0.75));
        } else if (element.type == AwbElementType::text) {
            painter.setPen(QPen(canvasColour(color_space::withOpacity(AppPalette::grey500, 0.3)), canvasTextFrame));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(drawn.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // Text elements have no handle, and the hit tests leave them out in the same way.
        if (isSelected && element.type != AwbElementType::text)
            painter.fillRect(awbResizeHandleRect(drawn), canvasColour(primary));
    }
}

// Uses the same hit test as a press, so the cursor announces what pressing there would do.
void AwbLabelCanvas::showCursorAt(QPointF point) {
    const AwbElement* chosen = selected();
    const int handleOwner = chosen && chosen->type != AwbElementType::text ? selected_ : -1;
    switch (awbHitAt(point, drawnRects(), handleOwner).kind) {
    case AwbCanvasHit::Kind::resizeHandle:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case AwbCanvasHit::Kind::element:
        setCursor(Qt::SizeAllCursor);
        break;
    case AwbCanvasHit::Kind::canvas:
        setCursor(Qt::PointingHandCursor);
        break;
    }
}

void AwbLabelCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPointF point = event->position();
    const AwbElement* chosen = selected();
    const AwbCanvasHit hit =
        awbHitAt(point, drawnRects(), chosen && chosen->type != AwbElementType::text ? selected_ : -1);
    lastPointer_ = point;
    switch (hit.kind) {
    // The handle belongs to the selected element, so the selection stays as it is.
    case AwbCanvasHit::Kind::resizeHandle:
        gesture_ = Gesture::resizing;
        break;
    case AwbCanvasHit::Kind::element:
        // The element is selected before the gesture starts, because mouseMoveEvent changes
        // whichever element is selected.
        select(hit.index);
        gesture_ = Gesture::moving;
        break;
    case AwbCanvasHit::Kind::canvas:
        gesture_ = Gesture::none;
        select(-1);
        break;
    }
}

// Works in steps from the last pointer position: from x = 100 to 130 adds 30. A step cut off at a
// canvas edge is not made up later, so the element follows again as soon as the pointer turns
// back.
void AwbLabelCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (gesture_ == Gesture::none || selected_ < 0) return showCursorAt(point);
    const QPointF delta = point - lastPointer_;
    lastPointer_ = point;
    AwbElement& element = elements_[selected_];
    if (gesture_ == Gesture::moving) {
        const QPointF moved =
            awbClampedPosition({element.x + delta.x(), element.y + delta.y()}, {element.width, element.height});
        element.x = moved.x();
        element.y = moved.y();
    } else {
        const QSizeF resized = awbResizedSize(element, delta);
        element.width = resized.width();
        element.height = resized.height();
    }
    update();
}

// Other buttons do not end the gesture. The cursor is refreshed because it was left unchanged
// during the drag.
void AwbLabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    gesture_ = Gesture::none;
    showCursorAt(event->position());
}

void AwbLabelCanvas::dragEnterEvent(QDragEnterEvent* event) {
    if (awbPaletteDragOf(event->mimeData())) event->acceptProposedAction();
}

// Qt sends these moves only after the enter event was accepted, and the same test answers them.
void AwbLabelCanvas::dragMoveEvent(QDragMoveEvent* event) {
    if (awbPaletteDragOf(event->mimeData())) event->acceptProposedAction();
}

void AwbLabelCanvas::dropEvent(QDropEvent* event) {
    const std::optional<AwbPaletteDrag> drag = awbPaletteDragOf(event->mimeData());
    if (!drag) return;
    event->acceptProposedAction();
    // A card grabbed at (15, 10) and dropped at (120, 90) asks for a top-left corner at (105, 80),
    // which addElement then holds inside the canvas.
    addElement(awbPaletteEntries()[drag->entry], event->position() - QPointF(drag->grabbedAt));
}

}  // namespace tarvo
