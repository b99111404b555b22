#pragma once

#include <QtCore/QString>

namespace tarvo {

// The company site's texts made from data, in the interface language.

// "خدمات " and the name; "<name> services".
QString siteServicesTitle(const QString& name);
// "We deliver to N areas." / "بنوصل لـ N منطقة."
QString siteCoverageSubtitle(qsizetype zones);
// "Show M more" / "اعرض M منطقة كمان".
QString siteMoreZones(qsizetype more);
// "Why <name>?" / "ليه <name>؟".
QString siteAboutTitle(const QString& name);
// "Have a store? Ship with <name>" / "عندك متجر؟ اشحن مع <name>".
QString siteJoinTitle(const QString& name);
// "© <year> <name>".
QString siteCopyright(int year, const QString& name);
// The display name: the application name for the interface language, else the brand's name, trimmed.
QString siteDisplayName(const QString& appName, const QString& brandName);

}  // namespace tarvo
