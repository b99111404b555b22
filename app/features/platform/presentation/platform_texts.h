#pragma once

#include <QtCore/QString>

namespace tarvo {

// The platform pages' texts made from data, in the interface language.

// "Company " and the name " and administrator account created successfully".
QString companyCreatedText(const QString& name);
// "Regional settings saved (EG · EGP)".
QString regionSavedText(const QString& country, const QString& currency);
// The line-haul group message counts: "sent 3 · waiting 1 · failed 0 · stopped 2".
QString groupMessagesText(qint64 sent, qint64 waiting, qint64 failed, qint64 stopped);

}  // namespace tarvo
