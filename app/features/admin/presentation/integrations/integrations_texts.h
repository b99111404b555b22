#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

// The texts of the integrations page that are made from data, in the interface language.

// "yyyy/MM/dd HH:mm" in Western digits, of the time as it was read (never turned to local time).
QString integrationTimeText(const QDateTime& time);
// The revocation question naming the key between straight double quotes, over two lines.
QString revokeKeyQuestion(const QString& keyName);
// A scope on a key card: its code, a space and its label in round brackets.
QString scopeChipText(const QString& code);
// The key's prefix followed by sixteen bullets, after "البادئة: ", the bullets after the prefix in either
// direction.
QString keyPrefixText(const QString& prefix);
// A request id of more than 8 characters is cut to its first 8 and "...".
QString shortRequestId(const QString& requestId);
// "2 / 5": the sends made and the sends allowed.
QString deliveryAttemptsText(qint64 attempts, qint64 maxAttempts);
// "120 ms".
QString durationText(qint64 milliseconds);

}  // namespace tarvo
