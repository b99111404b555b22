#pragma once

#include "features/dashboard/presentation/stats/shipment_ring_painting.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

class ThemedText;

// The ring's pointer region ("shipment-ring-region"): the ring drawn in a square of `side`, with the
// highlighted group's count and label (or the total) over its centre. It reports where the pointer is:
// the group under it as it moves (none when it leaves), and the group under a tap at release.
class ShipmentRingBox : public QWidget {
    Q_OBJECT
public:
    ShipmentRingBox(int side, int centreWidth, QWidget* parent = nullptr);

    void setRing(const RingPaint& ring);
    const RingPaint& ring() const { return ring_; }
    void setCentre(const QString& count, const QString& label);

    std::function<void(std::optional<int>)> onHover;
    std::function<void()> onLeave;
    std::function<void(std::optional<int>)> onTap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RingPaint ring_;
    int centreWidth_;
    QWidget* centre_;
    ThemedText* count_;
    ThemedText* label_;
};

// One legend chip ("shipment-legend-N"): a dot, the group's label, its count and its share of the total;
// a click, or Return or Space while it has the focus, runs `onTap`.
class ShipmentLegendChip : public QWidget {
    Q_OBJECT
public:
    ShipmentLegendChip(int status, const QString& label, qint64 count, qint64 safeTotal, QWidget* parent = nullptr);

    int status() const { return status_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    std::function<void()> onEnter;
    std::function<void()> onLeave;
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int status_;
    quint32 colour_;
    bool highlighted_ = false;
};

// A summary chip: the label and the value in its colour, on a faint tint of it.
QWidget* shipmentSummaryChip(const QString& key, quint32 colour, const QString& label, const QString& value);

// The layer over the wide chart area that draws the connector ("shipment-connector-layer"); the pointer
// passes through it.
class ShipmentConnectorLayer : public QWidget {
    Q_OBJECT
public:
    explicit ShipmentConnectorLayer(QWidget* parent = nullptr);

    void setConnector(std::optional<RingConnector> connector);
    const std::optional<RingConnector>& connector() const { return connector_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<RingConnector> connector_;
};

}  // namespace tarvo
