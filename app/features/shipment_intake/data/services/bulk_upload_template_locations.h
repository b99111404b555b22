#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <utility>

namespace tarvo {
struct Zone;
}

namespace tarvo::bulkupload {

// Governorate or city names, in order, each with the ordered names of its areas.
using TemplateLocations = QList<std::pair<QString, QStringList>>;

// Whether the template lists Egypt's governorates: an Egyptian country code, and the country in force
// is Egypt, or there are no zones, or some zone is named after a governorate.
bool isEgyptTemplate(const QString& countryCode, const QList<Zone>& zones);

// Egypt's catalogue in Egypt mode, then every zone (sorted by name) that names no listed governorate,
// merged with an entry of the same name; each entry also lists its own name and "Unclear".
TemplateLocations locationsForTemplate(const QList<Zone>& zones, bool egyptMode, bool englishMode);

}  // namespace tarvo::bulkupload
