#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class RebuiltRegion;
class ThemedText;

// The zones with their rates: a header with the zone count and the mean base cost (unpriced zones
// count with their 0), then a card of one row per zone, "No price" in amber for an unpriced one, each
// with an edit and a delete button.
class ZonePriceList : public View {
    Q_OBJECT
public:
    ZonePriceList(std::function<void(const Zone&)> onEdit, std::function<void(const Zone&)> onDelete,
                  QWidget* parent = nullptr);

    void setZones(const QList<Zone>& zones);
    // The mean base cost, 0 for no zones.
    static double averageRate(const QList<Zone>& zones);

protected:
    void retranslateUi() override;

private:
    QWidget* zoneRow(const Zone& zone);

    std::function<void(const Zone&)> onEdit_;
    std::function<void(const Zone&)> onDelete_;
    QList<Zone> zones_;
    ThemedText* count_;
    ThemedText* average_;
    RebuiltRegion* rows_;
};

}  // namespace tarvo
