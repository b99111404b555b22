#pragma once

#include "features/money/data/models/finance_transactions_page.h"
#include "framework/view/view.h"

namespace tarvo {

// One finance transaction of a scoped list: the type's icon and label, who and when (and the
// description under them), and the amount, in the colour of its status. A row with a shipment opens
// that shipment's details in place of the list.
class FinanceTransactionRowView : public View {
    Q_OBJECT
public:
    explicit FinanceTransactionRowView(FinanceTransactionRow row, QWidget* parent = nullptr);

    // Green for "completed", amber for "pending", red for "rejected" and "cancelled", else sky.
    static quint32 statusTone(const QString& status);
    // The icon of a transaction type code; the swap arrows for any code not named.
    static QString iconName(const QString& type);
    // "Ali · 2024/05/01 - 10:00", with the description on a second line when there is one.
    static QString subtitle(const FinanceTransactionRow& row);

private:
    FinanceTransactionRow row_;
};

}  // namespace tarvo
