#pragma once

#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/operations/presentation/warehouse/merchant_intake_tab.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <functional>
#include <optional>

class QTabWidget;

namespace tarvo {

class CustodyQueuesView;

// How "/warehouse" opens: on the custody queues (1) when the address names a bucket or "view=queues",
// else on the merchant intake (0), with the bucket the address names.
struct WarehouseDashboardArguments {
    int initialTab = 0;
    std::optional<WarehouseBucket> initialBucket;
};

// The warehouse's working page ("/warehouse"): the merchant intake, the custody queues and the
// couriers' runsheets as three tabs chosen only by their tabs, and the shortcuts menu in the header.
class WarehouseDashboardScreen : public ConsumerView {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit WarehouseDashboardScreen(WarehouseDashboardArguments arguments = {},
                                      MerchantIntakeTab::CameraFactory camera = {},
                                      Clock now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    MerchantIntakeTab* intake() const { return intake_; }
    CustodyQueuesView* custody() const { return custody_; }

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* tabs_;
    MerchantIntakeTab* intake_;
    CustodyQueuesView* custody_;
    bool focused_ = false;
};

}  // namespace tarvo
