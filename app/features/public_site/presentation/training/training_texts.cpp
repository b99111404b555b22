/*
 * Supplies the training library's words: English names for lessons and categories that arrive in
 * Arabic, and the duration and count lines in the interface language. The two English lookups do
 * not check the language themselves, so callers choose between them and the original text. Names
 * they do not know come back as given, so a new lesson still shows a title.
 */
#include "features/public_site/presentation/training/training_texts.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QHash>
#include <cmath>

namespace tarvo {

// A number within the table wins and the given title is then ignored. The table's order is the
// mapping: lesson 1 is at index 0 and lesson 34 at index 33, so inserting an entry in the middle
// would rename every lesson after it.
QString trainingEnglishTitle(std::optional<int> number, const QString& title) {
    static const QString titles[] = {
        u"Sign-In & Company Code"_s,
        u"Company Branding & Workspace Settings"_s,
        u"Branches, Regions & Base Rates"_s,
        u"Users, Roles & Permissions"_s,
        u"Onboarding Merchants & Couriers"_s,
        u"Creating Your First Shipment"_s,
        u"Bulk Importing Shipments from Excel"_s,
        u"Searching & Reviewing Shipments"_s,
        u"Reviewing & Printing Waybills (AWB)"_s,
        u"Receiving Shipments into the Hub"_s,
        u"Preparing & Activating Courier Runsheets"_s,
        u"Inter-Branch Parcel Transfers"_s,
        u"Handling Delivery Refusals & Re-Dispatch"_s,
        u"Receiving Courier Returns at the Hub"_s,
        u"Inspecting Returns & Merchant Handover"_s,
        u"Courier Account & Route Review"_s,
        u"Full/Partial Delivery & COD Proof"_s,
        u"Postponements, Refusals & Attempt Logs"_s,
        u"Barcode Scanning, Route Map & Limits"_s,
        u"Merchant Portal & Live Order Tracking"_s,
        u"COD Collection, Custody & Merchant Net"_s,
        u"Closing Courier Custody & Variance Check"_s,
        u"Recording & Auditing Operating Expenses"_s,
        u"Generating Merchant Invoices & Line Items"_s,
        u"Merchant Invoice Confirmation & Payout Tracking"_s,
        u"Disbursing Merchant Invoices & Ledger Audit"_s,
        u"Employee Profile & Operations Account Link"_s,
        u"Employee Workspace, Attendance & App Scope"_s,
        u"Customer Support Queue & Consignee Requests"_s,
        u"Consignee Tracking Portal & Address Updates"_s,
        u"Company WhatsApp, Merchant Groups & Templates"_s,
        u"Daily Operations Report, Custody & Excel Export"_s,
        u"End-to-End Audit: Delivery to Merchant Payout"_s,
        u"Choosing the Right App Edition, Sign-In & Support"_s,
    };
    // The size is cast to int to keep the comparison signed. Numbers such as 0 or 35 fail the
    // range test and go on to the title comparison.
    if (number && *number >= 1 && *number <= int(std::size(titles))) return titles[*number - 1];
    const QString trimmed = title.trimmed();
    if (trimmed == u"الدخول وكود الشركة"_s) return u"Sign-In & Company Code"_s;
    if (trimmed == u"تسوية حساب المندوب"_s) return u"Courier Account Settlement"_s;
    return title;
}

QString trainingEnglishCategory(const QString& category) {
    // Built on the first call and shared afterwards. Keys must have no surrounding spaces, because
    // the lookup trims the category and would never find them.
    static const QHash<QString, QString> names{
        {u"البداية"_s, u"Getting Started"_s},
        {u"البداية وإدارة الشركة"_s, u"Getting Started & Workspace Setup"_s},
        {u"الشحنات والمخزن والتوزيع"_s, u"Shipments, Hub Intake & Dispatch"_s},
        {u"المندوب والتاجر"_s, u"Courier App & Merchant Portal"_s},
        {u"الحسابات"_s, u"Finance & Settlements"_s},
        {u"الحسابات والتسويات"_s, u"Finance & Settlements"_s},
        {u"الموظفون وخدمة العملاء"_s, u"HR, Staff & Customer Support"_s},
        {u"واتساب والتقارير والمساعدة"_s, u"WhatsApp, Reports & Support"_s},
    };
    return names.value(category.trimmed(), category);
}

// Works on the fraction of a minute: 150 s is 2.5 and gives "3". A duration of -30 s is -0.5,
// which rounds up to negative zero and ends as "0".
QString trainingLessonMinutes(double durationSeconds) {
    // Plus zero turns a negative zero into zero; the text form has no limit an int would overflow.
    return QString::number(std::ceil(durationSeconds / 60) + 0.0, 'f', 0);
}

QString trainingLessonSubtitle(double durationSeconds, bool hasUpdateNote) {
    QString subtitle = trainingLessonMinutes(durationSeconds) + trText(u" دقائق"_s, u" min"_s);
    // The remark brings its own leading separator, so a lesson without a note ends cleanly after
    // the minutes.
    if (hasUpdateNote) subtitle += trText(u" · فيه شرح لتحديث النسخة دي"_s, u" · Includes current release updates"_s);
    return subtitle;
}

// QString::number ignores the locale, so the count has the same digits in both languages. The
// sentence after it starts with a space that keeps the two apart.
QString trainingCountLine(qsizetype lessons) {
    return QString::number(lessons) +
           trText(u" درس عملي من جوه ترفو، من إعداد الشركة والمخازن والتوزيع لحد الحسابات."_s,
                  u" practical walkthroughs inside Tarvo, covering workspace setup, hub operations, fleet dispatch, "
                  u"and financial settlements."_s);
}

}  // namespace tarvo
