#pragma once

#include "features/developer_portal/data/models/partner_portal_records.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The records of the documentation search for a query, in index order: the first 8 for a blank query,
// else every record with the trimmed, lower-cased query inside one of its titles, subtitles, badge or
// path. Nothing is ranked.
QList<DocSearchItem> docSearchResults(const QList<DocSearchItem>& index, const QString& query);

}  // namespace tarvo
