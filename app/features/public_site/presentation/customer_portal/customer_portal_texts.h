#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The portals' texts made from data, in the interface language.

// "<name> Customer Portal" / "بوابة عملاء <name>" for a brand with a name that is not blank, else
// "Customer Portal" / "بوابة العميل".
QString customerPortalTitle(const std::optional<QString>& brandName);
// "2026/03/07".
QString pickedDateText(const QDate& day);
// The complaint's id without "-", its first 8 characters, upper-cased.
QString complaintReference(const QString& id);
QString complaintSubmittedMessage(const QString& reference);

}  // namespace tarvo
