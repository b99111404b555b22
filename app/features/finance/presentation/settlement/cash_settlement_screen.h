#pragma once

#include "features/operations/data/models/runsheets/runsheet.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// "/warehouse/settlement": the warehouse's list of courier runsheets whose cash is still to be settled
// (active) or whose returns wait for inspection, with their counts and the couriers' custody total; each
// card opens its runsheet's page on top of this one, where settling and receiving happen. The courier
// directory and the custody total fail on their own: a name is then unknown, the total "—". F5 refreshes
// as the header's button does.
class CashSettlementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CashSettlementScreen(QWidget* parent = nullptr);

    void refresh();

protected:
    void retranslateUi() override;

private:
    void render();

    RebuiltRegion* content_;
    std::optional<QList<Runsheet>> runsheets_;
    QHash<QString, QString> courierNames_;
    std::optional<double> custodyTotal_;
};

}  // namespace tarvo
