#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <functional>
#include <memory>

namespace tarvo {

class Consumer;
class RebuiltRegion;
struct CourierPerformanceReport;

// The Custody tab: the courier's report for a range of days, with the day close (counts, cash on
// delivery, custody and commission, and whether cash must still be handed over), eight figures, the
// commission rates and the period's latest shipments. The range belongs to the workspace; the report
// reloads with today's views, and Refresh Report reads it again.
class CourierPerformancePanel : public ConsumerView {
    Q_OBJECT
public:
    struct Inputs {
        QDate start;
        QDate end;
        std::function<void(const QDate&)> onStart;
        std::function<void(const QDate&)> onEnd;
        std::function<void()> onWallet;
        std::function<void()> onCustodySupport;
    };

    explicit CourierPerformancePanel(Inputs inputs, QWidget* parent = nullptr);
    ~CourierPerformancePanel() override;

    // A new range: the report of those days (from the cache when it was read before).
    void setRange(const QDate& start, const QDate& end);

    QCoro::Task<void> pickStart();
    QCoro::Task<void> pickEnd();

private:
    void follow();
    QWidget* blocks(const CourierPerformanceReport& report);

    Inputs inputs_;
    RebuiltRegion* filters_;
    RebuiltRegion* content_;
    bool refreshing_ = false;  // Refresh Report keeps the figures on screen; other reloads do not
    std::unique_ptr<Consumer> report_;  // the range's report; a new range replaces it
};

// The report's figures as the panel writes them.
QString courierReportDate(const QDate& date);
QString courierLatestRowLine(const QString& status, const QString& createdAt);

}  // namespace tarvo
