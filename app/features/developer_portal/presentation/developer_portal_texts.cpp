/*
 * Puts together the short interface texts that contain an id, a path, a title, a query or a count.
 * Most pass an Arabic and an English wording to trText, with the value already inserted in both,
 * so a change of wording has to be made in each language.
 */
#include "features/developer_portal/presentation/developer_portal_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo::docs_texts {

QString anchorLinkTooltip(const QString& id) {
    return trText(u"نسخ رابط هذا القسم مباشرة (#"_s + id + u')', u"Copy direct link to section (#"_s + id + u')');
}

QString anchorLinkCopied(const QString& id) {
    return trText(u"تم نسخ الرابط المباشر للقسم (#"_s + id + u')', u"Copied direct section link (#"_s + id + u')');
}

QString endpointPathCopied(const QString& path) {
    return trText(u"تم نسخ المسار: "_s + path, u"Copied endpoint path: "_s + path);
}

QString codeCopied(const QString& title) { return trText(title + u" اتنسخ"_s, u"Copied "_s + title + u" to clipboard"_s); }

// The same wording in both languages, so it does not go through trText.
QString responseTitle(const QString& status) { return u"Response: "_s + status; }

QString example(const QString& value) { return trText(u"مثال: "_s + value, u"Example: "_s + value); }

QString apiReferenceTitle(int count) {
    // QString::number writes plain digits without grouping in either language; 6 gives "API
    // Reference (6 Endpoints)".
    const QString n = QString::number(count);
    return trText(u"مرجع واجهة الـ API ("_s + n + u" عمليات)"_s, u"API Reference ("_s + n + u" Endpoints)"_s);
}

QString searchResultsHeader(int count) {
    const QString n = QString::number(count);
    return trText(u"نتائج البحث ("_s + n + u')', u"Search Results ("_s + n + u')');
}

QString noSearchResults(const QString& query) {
    return trText(u"مفيش نتايج لـ \""_s + query + u'"', u"No results matching \""_s + query + u'"');
}

}  // namespace tarvo::docs_texts
