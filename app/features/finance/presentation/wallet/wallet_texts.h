#pragma once

#include "features/money/data/models/transaction_type.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// Whose wallet a movement is shown in: the courier's, the merchant's, or anyone else's (a role not
// loaded yet included).
enum class WalletViewer { courier, merchant, other };

// The English text in English, else the Arabic, without the seller wording: the wallet's plain pairs.
QString languagePick(const QString& ar, const QString& en);

// Whether the movement is money in for the viewer (a green arrow down, "+").
bool walletTransactionIsPositive(TransactionType type, WalletViewer viewer);
// What the movement is called in the viewer's wallet.
QString walletTransactionTypeText(TransactionType type, WalletViewer viewer);
// The local calendar day of the movement, "2024-5-1".
QString walletTransactionDate(const QDateTime& createdAt);
// "+ 1,250 EGP" or "- 1,250 EGP": the direction's sign before the amount as the backend stored it.
QString walletSignedAmount(double amount, bool positive);

}  // namespace tarvo
