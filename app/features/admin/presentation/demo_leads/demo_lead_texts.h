#pragma once

#include "features/admin/data/models/demo_lead.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The demo leads page's colours, choices and texts made from data, in the interface language in force.

quint32 demoLeadStatusColour(DemoLeadStatus status);

// The 40 regions always offered, in their order, the same in both languages.
const QStringList& fixedDemoLeadRegions();
// The region choices after "All Regions": the query's region trimmed (when not empty), then the
// leads' own regions trimmed in list order (empty ones skipped), then the fixed list, each text once.
QStringList demoLeadRegionChoices(const std::optional<QString>& current, const QList<DemoLead>& leads);

// "yyyy/MM/dd · HH:mm" of a lead's times, "—" for none.
QString demoLeadTime(const std::optional<QDateTime>& at);
// "التاريخ" / "Date Range" with neither date, else "MM/dd - MM/dd" (today for a missing end).
QString demoLeadRangeLabel(const std::optional<QDate>& from, const std::optional<QDate>& to, const QDate& today);
// The lead card's line of facts after the phone and region: the source label of a signup, else the
// shipments and couriers; then the branches when given.
QStringList demoLeadCardFacts(const DemoLead& lead);
// "تاريخ الطلب: " / "Requested: " and the creation time.
QString demoLeadRequestedText(const DemoLead& lead);
// An optional text, or "—" when absent or empty.
QString demoLeadValueOrDash(const std::optional<QString>& value);
// The phone as written, laid out left to right in either language (a left-to-right mark leads it, so a
// leading "+" stays in front).
QString demoLeadLeftToRight(const QString& phone);
// "tel:" and the phone's digits and "+".
QString demoLeadDialAddress(const QString& phone);
// The delete question naming the company.
QString demoLeadDeleteQuestion(const QString& companyName);
// "العملية ما كملتش: " / "Operation failed: " and the friendly message.
QString demoLeadFailureText(const QString& friendly);

}  // namespace tarvo
