/*
 * Pure functions that turn demo lead data into the colours, choices and texts the page shows. They
 * keep no state apart from the fixed region list, which is built once. Texts go through trText at
 * the time of the call, so a string already made does not follow a later language switch and has
 * to be made again.
 */
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"

#include <QtCore/QSet>

namespace tarvo {

quint32 demoLeadStatusColour(DemoLeadStatus status) {
    switch (status) {
    case DemoLeadStatus::newLead: return AppPalette::sky500;
    case DemoLeadStatus::contacted: return AppPalette::blue600;
    case DemoLeadStatus::demoScheduled: return AppPalette::amber500;
    case DemoLeadStatus::pilot: return AppPalette::cyan500;
    case DemoLeadStatus::won: return AppPalette::emerald500;
    // Lost leaves the switch and takes the final return, which also gives a result for a value
    // outside the enum.
    case DemoLeadStatus::lost: break;
    }
    return AppPalette::red500;
}

const QStringList& fixedDemoLeadRegions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList regions{
        u"Riyadh"_s,     u"Jeddah"_s,     u"Dammam"_s,      u"Dubai"_s,       u"Abu Dhabi"_s,   u"Kuwait"_s,
        u"Doha"_s,       u"Muscat"_s,     u"Manama"_s,      u"Amman"_s,       u"Baghdad"_s,     u"Casablanca"_s,
        u"Istanbul"_s,   u"القاهرة"_s,    u"الجيزة"_s,      u"الإسكندرية"_s,  u"القليوبية"_s,   u"الشرقية"_s,
        u"الدقهلية"_s,   u"الغربية"_s,    u"المنوفية"_s,    u"البحيرة"_s,     u"كفر الشيخ"_s,   u"دمياط"_s,
        u"بورسعيد"_s,    u"الإسماعيلية"_s, u"السويس"_s,      u"الفيوم"_s,      u"بني سويف"_s,    u"المنيا"_s,
        u"أسيوط"_s,      u"سوهاج"_s,      u"قنا"_s,         u"الأقصر"_s,      u"أسوان"_s,       u"البحر الأحمر"_s,
        u"مطروح"_s,      u"شمال سيناء"_s, u"جنوب سيناء"_s,  u"الوادي الجديد"_s};
    return regions;
}

QStringList demoLeadRegionChoices(const std::optional<QString>& current, const QList<DemoLead>& leads) {
    QStringList choices;
    QSet<QString> seen;
    // Texts are compared after trimming but with their case, so " Riyadh " and "Riyadh" are one
    // choice while "riyadh" is another.
    const auto add = [&](const QString& region) {
        const QString trimmed = region.trimmed();
        if (trimmed.isEmpty() || seen.contains(trimmed)) return;
        seen.insert(trimmed);
        choices.append(trimmed);
    };
    // The first occurrence fixes the position. With "Riyadh" as the current region and leads from
    // "Tanta" and "Riyadh", the list starts "Riyadh", "Tanta", then goes on with "Jeddah".
    if (current) add(*current);
    for (const DemoLead& lead : leads) add(lead.governorate);
    for (const QString& region : fixedDemoLeadRegions()) add(region);
    return choices;
}

QString demoLeadTime(const std::optional<QDateTime>& at) {
    // The time is written in the zone the QDateTime already carries; nothing is converted here.
    return at ? at->toString(u"yyyy/MM/dd · HH:mm"_s) : u"—"_s;
}

QString demoLeadRangeLabel(const std::optional<QDate>& from, const std::optional<QDate>& to, const QDate& today) {
    if (!from && !to) return trText(u"التاريخ"_s, u"Date Range"_s);
    // A missing start stays blank, while a missing end becomes today. From 1 March with no end, on
    // 9 March, gives "03/01 - 03/09"; only an end of 5 March gives " - 03/05".
    const QString start = from ? from->toString(u"MM/dd"_s) : QString();
    return start + u" - "_s + to.value_or(today).toString(u"MM/dd"_s);
}

QStringList demoLeadCardFacts(const DemoLead& lead) {
    QStringList facts;
    if (lead.isSignup()) {
        facts << lead.sourceLabel();
    } else {
        facts << trText(u"شحنات: "_s, u"Shipments: "_s) + lead.monthlyShipments
              << trText(u"مناديب: "_s, u"Couriers: "_s) + lead.couriersCount;
    }
    // An optional that holds an empty string counts as not given, so no bare label appears.
    if (lead.branchesCount && !lead.branchesCount->isEmpty())
        facts << trText(u"فروع: "_s, u"Branches: "_s) + *lead.branchesCount;
    return facts;
}

QString demoLeadRequestedText(const DemoLead& lead) {
    return trText(u"تاريخ الطلب: "_s, u"Requested: "_s) + demoLeadTime(lead.createdAt);
}

QString demoLeadValueOrDash(const std::optional<QString>& value) {
    return value && !value->isEmpty() ? *value : u"—"_s;
}

QString demoLeadLeftToRight(const QString& phone) { return QChar(0x200E) + phone; }

QString demoLeadDialAddress(const QString& phone) {
    QString kept;
    // Only ASCII digits and "+" pass, so spaces, brackets, dashes and a leading direction mark
    // drop out: "+20 (10) 123-45" becomes "tel:+201012345".
    for (const QChar c : phone)
        if ((c >= u'0' && c <= u'9') || c == u'+') kept.append(c);
    return u"tel:"_s + kept;
}

QString demoLeadDeleteQuestion(const QString& companyName) {
    return trText(u"طلب \""_s + companyName + u"\" هيتمسح خالص، ومش هتقدر ترجعه."_s,
                  u"This will permanently delete the demo request from \""_s + companyName +
                      u"\". This action cannot be undone."_s);
}

QString demoLeadFailureText(const QString& friendly) {
    return trText(u"العملية ما كملتش: "_s, u"Operation failed: "_s) + friendly;
}

}  // namespace tarvo
