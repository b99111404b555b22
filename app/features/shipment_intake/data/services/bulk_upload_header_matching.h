#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo::bulkupload {

// How the upload reader finds its columns by their titles, Arabic or English, in any column order.

// Some header equals the needle, both after normalizeHeader.
bool hasHeader(const QStringList& headers, const QString& needle);
// After separator folding: equal; or, for a Latin alias, found as a whole word; or, for any other
// alias, found anywhere. Never for an empty alias.
bool headerContainsAlias(const QString& header, const QString& alias);
// Some header contains some alias (headerContainsAlias), both after normalizeHeader.
bool hasAnyHeader(const QStringList& headers, const QStringList& aliases);
// The column of a field: the first column whose header equals an alias after separator folding, else
// the first that contains one; headers containing an excluded word are passed over. -1 for none. The
// column order decides, never the alias order.
int resolveColumn(const QStringList& headers, const QStringList& aliases, const QStringList& excluded = {});

}  // namespace tarvo::bulkupload
