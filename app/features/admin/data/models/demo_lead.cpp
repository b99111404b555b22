/*
 * Reads a demo request from the backend's JSON and derives the labels, chat address and monthly
 * figures shown for it. DemoLead::fromMap takes its fields through the small helpers, which make
 * texts strict and dates lenient, and the status and source it stores then decide the labels.
 * Status words are what the backend exchanges, while the labels are for display only.
 * DemoLeadSummary::of uses the status as an array index, so the enum, demoLeadStatuses and the
 * counts array have to grow together.
 */
#include "features/admin/data/models/demo_lead.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"
#include "core/utils/whatsapp_phone.h"

namespace tarvo {

namespace {

std::optional<QString> leadOptionalText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

// Merges a missing text with an empty one. Fields where the difference matters, such as notes and
// branches_count, use leadOptionalText instead.
QString leadText(const Json& object, const char* key) { return leadOptionalText(object, key).value_or(QString()); }

// Only a non-empty ISO 8601 text is a time; anything else is none and never fails the lead.
std::optional<QDateTime> leadLocalTime(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    // The kind is tested here instead of going through optionalTextField, which would throw on a
    // numeric date and lose the whole lead.
    if (!value || !value->is_string()) return std::nullopt;
    const QString written = QString::fromStdString(value->get<std::string>());
    if (written.isEmpty()) return std::nullopt;
    return parseIsoDateTime(written);
}

const QString signupWord = u"signup"_s;
const QString signupPrefix = u"signup:"_s;
const QString campaignPrefix = u"campaign:"_s;

}  // namespace

QString demoLeadStatusValue(DemoLeadStatus status) {
    switch (status) {
    case DemoLeadStatus::contacted: return u"contacted"_s;
    case DemoLeadStatus::demoScheduled: return u"demo_scheduled"_s;
    case DemoLeadStatus::pilot: return u"pilot"_s;
    case DemoLeadStatus::won: return u"won"_s;
    case DemoLeadStatus::lost: return u"lost"_s;
    // A new lead leaves the switch for the shared return below. Without a default label, the
    // compiler can still warn about a status that has no case.
    case DemoLeadStatus::newLead: break;
    }
    return u"new"_s;
}

// Compares against the words of demoLeadStatusValue, so each word is written only once and reading
// cannot drift from writing. The match is case-sensitive: "Won" reads as new.
DemoLeadStatus demoLeadStatusFromValue(const std::optional<QString>& text) {
    if (text)
        for (DemoLeadStatus status : demoLeadStatuses)
            if (demoLeadStatusValue(status) == *text) return status;
    return DemoLeadStatus::newLead;
}

QString demoLeadStatusLabel(DemoLeadStatus status) {
    switch (status) {
    case DemoLeadStatus::contacted: return trText(u"تم التواصل"_s, u"Contacted"_s);
    case DemoLeadStatus::demoScheduled: return trText(u"عرض محجوز"_s, u"Demo Scheduled"_s);
    case DemoLeadStatus::pilot: return trText(u"تجربة تشغيلية"_s, u"Pilot"_s);
    case DemoLeadStatus::won: return trText(u"عميل مشترك"_s, u"Won"_s);
    case DemoLeadStatus::lost: return trText(u"غير مهتم"_s, u"Lost"_s);
    case DemoLeadStatus::newLead: break;
    }
    return trText(u"جديد"_s, u"New"_s);
}

DemoLead DemoLead::fromMap(const Json& object, const QDateTime& now) {
    if (!object.is_object()) throw TypeError(u"A demo lead must be an object"_s);
    DemoLead lead;
    lead.id = requiredTextField(presentField(object, "id"), "id");
    lead.companyName = leadText(object, "company_name");
    lead.whatsappPhone = leadText(object, "whatsapp_phone");
    lead.governorate = leadText(object, "governorate");
    lead.monthlyShipments = leadText(object, "monthly_shipments");
    lead.couriersCount = leadText(object, "couriers_count");
    lead.branchesCount = leadOptionalText(object, "branches_count");
    lead.notes = leadOptionalText(object, "notes");
    // A status of another JSON kind still throws like any other text; only an unknown word falls
    // back to new.
    lead.status = demoLeadStatusFromValue(leadOptionalText(object, "status"));
    lead.source = leadText(object, "source");
    lead.internalNotes = leadOptionalText(object, "internal_notes");
    lead.lastContactedAt = leadLocalTime(object, "last_contacted_at");
    lead.followUpAt = leadLocalTime(object, "follow_up_at");
    // A lead without a readable creation time takes `now`, so a summary made with the same `now`
    // counts it in the current month.
    lead.createdAt = leadLocalTime(object, "created_at").value_or(now);
    return lead;
}

// The bare word and the prefix are tested separately, so that a source such as "signups" does not
// pass for a sign-up.
bool DemoLead::isSignup() const { return source == signupWord || source.startsWith(signupPrefix); }

QString DemoLead::sourceLabel() const {
    if (source == u"website_demo_form"_s) return trText(u"نموذج الموقع"_s, u"Website Demo Form"_s);
    if (isSignup()) {
        const QString label = trText(u"سجل شركة (تجربة)"_s, u"Self signup (trial)"_s);
        // isSignup also accepts the bare word, which has no detail to cut off. "signup:web" gives
        // the label, " · " and "web"; "signup" and "signup:" give the label alone.
        const QString detail = source.startsWith(signupPrefix) ? source.mid(signupPrefix.size()) : QString();
        return detail.isEmpty() ? label : label + u" · "_s + detail;
    }
    if (source.startsWith(campaignPrefix)) return trText(u"إعلان: "_s, u"Ad: "_s) + source.mid(campaignPrefix.size());
    return source;
}

QString DemoLead::whatsappLink() const {
    QString digits = formatWhatsAppPhone(whatsappPhone);
    // Keeps only 0 to 9, so a plus sign, spaces and dashes do not end up in the address.
    digits.removeIf([](QChar c) { return !(c >= u'0' && c <= u'9'); });
    return PublicSite::whatsAppChatBase() + digits;
}

DemoLeadSummary DemoLeadSummary::of(const QList<DemoLead>& leads, const QDateTime& now) {
    DemoLeadSummary summary;
    const QDate today = now.toLocalTime().date();
    for (const DemoLead& lead : leads) {
        // The cast relies on the enumerators running from 0 to 5. A seventh status without a
        // larger array would write past its end.
        ++summary.counts[std::size_t(lead.status)];
        const QDate created = lead.createdAt.toLocalTime().date();
        // The year is compared too, or a lead from the same month of last year would count. Both
        // dates are converted to local time first, because the month can differ near midnight.
        if (created.year() == today.year() && created.month() == today.month()) ++summary.thisMonth;
    }
    return summary;
}

}  // namespace tarvo
