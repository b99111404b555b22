/*
 * Narrows the loaded suggestions and bug reports for the administration and writes suggestions as
 * CSV text. The functions share no state: they read the lists they are given and return a new list
 * or text in the same order. For the CSV, small helpers pick a label, format the time and quote
 * the text fields before a row is joined.
 */
#include "features/feedback/presentation/admin/admin_feedback_lists.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// The apostrophe goes in before the quoting and so lands inside the field: =A1&"x" becomes
// '=A1&"x" and then "'=A1&""x""". The emptiness test must come first, as front() needs a
// character.
QString quotedCsvField(QString text) {
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front())) text.prepend(u'\'');
    text.replace(u'"', u"\"\""_s);
    return u'"' + text + u'"';
}

// Takes the language as an argument, so the labels match the chosen header and not the app's
// current locale.
QString labelIn(const FeedbackEnumEntry& entry, bool english) { return english ? entry.en : entry.ar; }

// ISO 8601 to the millisecond, with "Z" for a time held in UTC and no offset otherwise.
QString csvTime(const QDateTime& time) {
    const QString text = time.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    return time.timeSpec() == Qt::UTC ? text + u'Z' : text;
}

}  // namespace

QList<FeedbackSuggestion> filterAdminSuggestions(const QList<FeedbackSuggestion>& items,
                                                 std::optional<SuggestionStatus> status, const QString& search) {
    // A search of spaces becomes empty here and filters nothing out; " Invoice " becomes "invoice"
    // and finds "New Invoices".
    const QString needle = search.trimmed().toLower();
    QList<FeedbackSuggestion> kept;
    for (const FeedbackSuggestion& s : items) {
        if (status && s.status != *status) continue;
        if (!needle.isEmpty() && !s.title.toLower().contains(needle) && !s.description.toLower().contains(needle) &&
            !s.authorDisplayName.toLower().contains(needle))
            continue;
        kept.append(s);
    }
    return kept;
}

QList<BugReport> filterAdminBugReports(const QList<BugReport>& items, std::optional<BugReportStatus> status,
                                       std::optional<FeedbackPriority> severity) {
    QList<BugReport> kept;
    for (const BugReport& report : items)
        if ((!status || report.status == *status) && (!severity || report.severity == *severity)) kept.append(report);
    return kept;
}

QList<FeedbackSuggestion> mergeCandidates(const QList<FeedbackSuggestion>& all, const QString& sourceId) {
    QList<FeedbackSuggestion> candidates;
    // The source's own status is not looked at.
    for (const FeedbackSuggestion& s : all)
        if (s.id != sourceId && s.status != SuggestionStatus::duplicate) candidates.append(s);
    return candidates;
}

QString suggestionsCsv(const QList<FeedbackSuggestion>& suggestions, bool english) {
    QString csv = english ? u"ID,Title,Type,Module,Status,Priority,Votes,Supporting Companies,Comments,Author,Created At\n"_s
                          : u"ID,العنوان,النوع,القسم,الحالة,الأولوية,الأصوات,الشركات المؤيدة,التعليقات,صاحب الاقتراح,تاريخ الإنشاء\n"_s;
    for (const FeedbackSuggestion& s : suggestions) {
        // The order must match the eleven columns of both headers above. An empty list gives the
        // header alone.
        const QStringList fields{quotedCsvField(s.id),
                                 quotedCsvField(s.title),
                                 quotedCsvField(labelIn(feedbackEnumEntry(s.type), english)),
                                 quotedCsvField(s.localizedSectionName(english)),
                                 quotedCsvField(labelIn(feedbackEnumEntry(s.status), english)),
                                 quotedCsvField(labelIn(feedbackEnumEntry(s.priority), english)),
                                 QString::number(s.votesCount),
                                 QString::number(s.supportingCompaniesCount),
                                 QString::number(s.commentsCount),
                                 quotedCsvField(s.authorDisplayName),
                                 quotedCsvField(csvTime(s.createdAt))};
        csv += fields.join(u',') + u'\n';
    }
    return csv;
}

}  // namespace tarvo
