#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;
struct OperationsToday;

// A section of today's counters: nothing at all, its room included, while today's picture loads or
// reloads and after it failed; with data, one section card.
class TodayCounterSection : public ConsumerView {
    Q_OBJECT
public:
    explicit TodayCounterSection(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;
    // Called once the subclass is made: reads the picture now and on every change.
    void follow();
    virtual QString title(bool isEn) const = 0;
    virtual QWidget* body(const OperationsToday& today, bool isEn) = 0;
    void open(const QString& route);

private:
    void rebuild();

    RebuiltRegion* card_;
};

// "Today's Throughput": what moved today, five tiles that open nothing.
class TodayFlowSection : public TodayCounterSection {
    Q_OBJECT
public:
    explicit TodayFlowSection(QWidget* parent = nullptr);

protected:
    QString title(bool isEn) const override;
    QWidget* body(const OperationsToday& today, bool isEn) override;
};

// "Operational Backlog & Warehouse": six shortcuts to the open work by stage.
class BacklogSection : public TodayCounterSection {
    Q_OBJECT
public:
    explicit BacklogSection(QWidget* parent = nullptr);

protected:
    QString title(bool isEn) const override;
    QWidget* body(const OperationsToday& today, bool isEn) override;
};

// "Couriers & Dispatch": eight shortcuts to couriers, runsheets and custody.
class CourierDispatchSection : public TodayCounterSection {
    Q_OBJECT
public:
    explicit CourierDispatchSection(QWidget* parent = nullptr);

protected:
    QString title(bool isEn) const override;
    QWidget* body(const OperationsToday& today, bool isEn) override;
};

}  // namespace tarvo
