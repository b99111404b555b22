/*
 * Filters the documentation index by plain substring: docSearchResults() normalises the query once
 * and matches() lower-cases the fields of an item against it.
 */
#include "features/developer_portal/services/doc_search.h"

namespace tarvo {

namespace {

constexpr qsizetype popularCount = 8;

// Expects `q` lower-cased already; an item without a path is judged by its other fields.
bool matches(const DocSearchItem& item, const QString& q) {
    for (const QString* field : {&item.titleAr, &item.titleEn, &item.subtitleAr, &item.subtitleEn, &item.badge})
        if (field->toLower().contains(q)) return true;
    return item.path && item.path->toLower().contains(q);
}

}  // namespace

QList<DocSearchItem> docSearchResults(const QList<DocSearchItem>& index, const QString& query) {
    const QString q = query.trimmed().toLower();
    // mid() clamps, so an index of 5 items gives all 5.
    if (q.isEmpty()) return index.mid(0, popularCount);
    QList<DocSearchItem> found;
    for (const DocSearchItem& item : index)
        if (matches(item, q)) found.append(item);
    return found;
}

}  // namespace tarvo
