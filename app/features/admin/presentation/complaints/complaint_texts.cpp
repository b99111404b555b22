/*
 * Builds the strings of the complaint screens from a complaint's raw fields. Fixed words go
 * through trText as an Arabic and English pair, and the two dates with month names share one
 * helper that picks the locale. Nothing is cached here, so a text made before a language change
 * stays in the old language until its caller asks again.
 */
#include "features/admin/presentation/complaints/complaint_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

// The locale is built on each call, so the month name follows the language at that moment: in
// English the timeline format gives "Mar 5, 14:30".
QString complaintNamedMonthTime(const QDateTime& at, const QString& format) {
    const QLocale locale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic, QLocale::Egypt);
    // Digits stay ASCII in both languages, as every other time of the program.
    return normalizeLocalizedDigits(locale.toString(at, format));
}

}  // namespace

QString complaintCardSubtitle(const ComplaintQueueItem& item) { return item.shortNumber() + u" • "_s + item.category; }

QString complaintCreatorText(const std::optional<QString>& name) {
    return name ? *name : trText(u"مستخدم"_s, u"User"_s);
}

// Purely numeric fields, so unlike the two below it needs neither a locale nor digit normalizing.
QString complaintCardTime(const QDateTime& at) { return at.toString(u"yyyy/MM/dd HH:mm"_s); }

QString complaintHeaderTime(const QDateTime& at) { return complaintNamedMonthTime(at, u"MMM d, yyyy HH:mm"_s); }

QString complaintTimelineTime(const QDateTime& at) { return complaintNamedMonthTime(at, u"MMM d, HH:mm"_s); }

QString complaintStatusChipText(ComplaintStatus status) {
    return trText(u"الحالة: "_s, u"Status: "_s) + complaintStatusLabel(status);
}

QString complaintPriorityChipText(const QString& priority) {
    return trText(u"الأولوية: "_s, u"Priority: "_s) + complaintPriorityLabel(priority);
}

QString complaintCategoryChipText(const QString& category) {
    return trText(u"النوع: "_s, u"Category: "_s) + complaintCategoryLabel(category);
}

QString complaintAuthorText(const std::optional<QString>& name) { return name ? *name : trText(u"نظام"_s, u"System"_s); }

}  // namespace tarvo
