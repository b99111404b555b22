#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The books of the ledger page, each list read once for the process (Arabic in both languages) with the
// shared loading, error (with retry) and empty views.

// The general ledger: the debit and credit totals, "كشف PDF" (the loaded entries as a printed
// statement), and one card per entry. Under 620 px the button stands under the totals.
class LedgerEntriesTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int buttonBesideTotalsFrom = 620;
    static constexpr int amountWidth = 92;

    explicit LedgerEntriesTab(QWidget* parent = nullptr);

    QCoro::Task<> printStatement(AppButton* pressed);

protected:
    // The amounts are written in the language in force.
    void retranslateUi() override;

private:
    void showEntries(const QList<Json>& entries);

    RebuiltRegion* list_;
    std::optional<QList<Json>> entries_;
};

// The closed accounting days with their counts and sums.
class DailyClosingsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit DailyClosingsTab(QWidget* parent = nullptr);

protected:
    // The sums are written in the language in force.
    void retranslateUi() override;

private:
    void showClosings(const QList<Json>& closings);

    RebuiltRegion* list_;
    std::optional<QList<Json>> closings_;
};

// The couriers' cash receipts, each with its print, under the button that issues one from a
// collection's transaction.
class CustodyReceiptsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit CustodyReceiptsTab(QWidget* parent = nullptr);

    QCoro::Task<> createReceipt();
    QCoro::Task<> printReceipt(Json receipt, QWidget* pressed);

private:
    RebuiltRegion* list_;
};

}  // namespace tarvo
