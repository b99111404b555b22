#pragma once

#include "core/utils/json.h"
#include "features/dashboard/presentation/stats/shipment_ring_geometry.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <functional>
#include <optional>

namespace tarvo {

class RebuiltRegion;
class ShipmentConnectorLayer;
class ShipmentLegendChip;
class ShipmentRingBox;

// The dashboard's statistics: "Shipment Analytics", a ring of five status groups with the period
// selector, the delivery rate, the open shipments and a legend; and, outside seller mode, "Financial
// Settlements" with two amounts. Pointing at a group or its legend chip highlights it; in the wide layout
// a connector then joins the group's arc to its chip. Side by side from 980 pixels, stacked below; the
// analytics card draws the compact ring below an inner width of 720, which has no connector.
class PremiumDashboardStats : public View {
    Q_OBJECT
public:
    PremiumDashboardStats(Json stats, double totalBalance, QString rangeKey,
                          std::function<void(const QString&)> onRangeChanged, QWidget* parent = nullptr);

    // New figures keep the highlight.
    void setInputs(Json stats, double totalBalance, QString rangeKey);

    std::optional<int> highlighted() const { return highlighted_; }
    // Changes the highlight; the connector is dropped at once and measured again after the next frame.
    void setHighlighted(std::optional<int> status);
    const std::optional<RingConnector>& connector() const;
    bool isWide() const { return wide_; }
    bool isCompact() const { return compact_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    QWidget* analyticsCard();
    QWidget* financialCard();
    void showHighlight();
    void measureConnector(int status);

    Json stats_;
    double totalBalance_;
    QString rangeKey_;
    std::function<void(const QString&)> onRangeChanged_;
    std::optional<int> highlighted_;
    bool wide_ = false;
    bool compact_ = true;
    QList<RingSegment> segments_;
    RebuiltRegion* content_;
    // Parts of the content shown now; they go with it.
    QPointer<ShipmentRingBox> ring_;
    QPointer<QWidget> chartArea_;
    QPointer<ShipmentConnectorLayer> connectorLayer_;
    QList<QPointer<ShipmentLegendChip>> legend_;
};

}  // namespace tarvo
