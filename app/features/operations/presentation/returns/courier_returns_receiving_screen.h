#pragma once

#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// "/warehouse/courier-returns": the runsheets whose couriers still have to hand back their returns,
// with how many returns and shortages each has, and the way into each one's page, where they are
// scanned. The courier's name comes from the courier directory; when that cannot be read the cards
// still show. Arabic in both languages.
class CourierReturnsReceivingScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierReturnsReceivingScreen(QWidget* parent = nullptr);

    void refreshAll();

protected:
    void retranslateUi() override;

private:
    void showRunsheets();
    QWidget* card(const Runsheet& runsheet, const QString& courierName);
    void goBack();

    std::optional<QList<Runsheet>> runsheets_;
    AsyncValue<QList<CourierProfileSummary>> directory_;
    RebuiltRegion* content_;
};

}  // namespace tarvo
