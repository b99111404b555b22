#pragma once

#include "features/money/data/models/transaction_type.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

namespace tarvo {

// One movement of a ledger: a green arrow down (money in) or red arrow up (money out), what it was and
// when, and at the end the signed amount in the same colour over the movement's status.
class TransactionTile : public View {
    Q_OBJECT
public:
    TransactionTile(TextSource type, QString date, QString signedAmount, bool positive, TransactionStatus status,
                    QWidget* parent = nullptr);

    // Green or red, as the direction.
    static quint32 amountTone(bool positive);
};

}  // namespace tarvo
