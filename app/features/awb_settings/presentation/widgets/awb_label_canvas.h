#pragma once

#include "features/awb_settings/data/models/awb_element.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

struct AwbPaletteEntry;

// The white label surface of the editor, one canvas unit to a pixel, drawn left to right in every
// language. It holds the element list in drawing order and the one selection: a press on an element
// selects it and dragging moves it inside the canvas, the selected non-text element's corner handle
// resizes it, a press on the bare canvas clears the selection, and a palette entry dropped on it is
// added where the dragged card's corner lands.
class AwbLabelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit AwbLabelCanvas(QWidget* parent = nullptr);

    const QList<AwbElement>& elements() const { return elements_; }
    // Replaces every element and clears the selection.
    void setElements(QList<AwbElement> elements);
    // Appends a new element of the entry, held inside the canvas, and selects it.
    void addElement(const AwbPaletteEntry& entry, QPointF at);

    // The selected element, nullptr for none.
    const AwbElement* selected() const;
    void select(int index);
    void changeSelected(const std::function<void(AwbElement&)>& change);
    // Removes every element that shares the selected one's id.
    void removeSelected();

    QRectF drawnRect(int index) const;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Gesture { none, moving, resizing };

    QList<QRectF> drawnRects() const;
    QSizeF textSize(const AwbElement& element) const;
    QFont textFont(const AwbElement& element) const;
    void paintElement(QPainter& painter, const AwbElement& element, const QRectF& drawn) const;
    void showCursorAt(QPointF point);

    QList<AwbElement> elements_;
    int selected_ = -1;
    Gesture gesture_ = Gesture::none;
    QPointF lastPointer_;
};

}  // namespace tarvo
