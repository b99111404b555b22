/*
 * Converts backend answers into sacks, a registration, a handover count and sorted choice lists.
 * sackData() picks out an answer's single object and sackRows() its list of rows, and the public
 * functions build on these two. Answers of an unexpected shape give empty lists or default values
 * instead of an error.
 */
#include "features/sacks/data/models/sack_answers.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_registration.h"

#include <algorithm>

namespace tarvo {

namespace {

// A WhatsApp group id ends with the group server's name; a person's with another.
constexpr auto sackGroupSuffix = "@g.us";

// The answer's "data" when it is an object, else an empty object.
Json sackData(const Json& answer) {
    const Json* data = answer.is_object() ? objectField(answer, "data") : nullptr;
    return data ? *data : Json::object();
}

// The object rows of "data", or of a paged answer's inner "data", in order.
QList<const Json*> sackRows(const Json& answer) {
    // The pointers lead into the caller's answer, so they are usable only while that answer lives
    // and is unchanged.
    QList<const Json*> rows;
    const Json* data = answer.is_object() ? presentField(answer, "data") : nullptr;
    if (data && data->is_object()) data = presentField(*data, "data");
    if (!data || !data->is_array()) return rows;
    for (const Json& row : *data)
        if (row.is_object()) rows.append(&row);
    return rows;
}

QString sackRowText(const Json& row, const char* key) {
    return anyTextField(row.is_object() ? presentField(row, key) : nullptr).value_or(QString());
}

// Rows with equal labels keep the answer's order. QString's < compares code units, so "Z" comes
// before "a".
void sortSackChoices(QList<SackChoice>& choices) {
    std::stable_sort(choices.begin(), choices.end(), [](const SackChoice& a, const SackChoice& b) { return a.label < b.label; });
}

}  // namespace

QList<Sack> sacksFromAnswer(const Json& answer) {
    QList<Sack> sacks;
    for (const Json* row : sackRows(answer)) sacks.append(Sack::fromJson(*row));
    return sacks;
}

// Without a "data" object this still returns a sack, one with empty texts.
Sack sackFromAnswer(const Json& answer) { return Sack::fromJson(sackData(answer)); }

SackRegistration sackRegistrationFromAnswer(const Json& answer) {
    // A named copy is needed, because the pointers taken below lead into it.
    const Json data = sackData(answer);
    SackRegistration registration;
    if (const Json* sacks = presentField(data, "sacks"); sacks && sacks->is_array())
        for (const Json& sack : *sacks)
            if (sack.is_object()) registration.sacks.append(Sack::fromJson(sack));
    if (const Json* runsheet = presentField(data, "runsheet_id")) registration.runsheetId = flexibleInt(*runsheet);
    return registration;
}

SackHandoverResult sackHandoverFromAnswer(const Json& answer) {
    const Json data = sackData(answer);
    const Json* count = presentField(data, "count");
    // A missing or unreadable count reads as 0.
    return SackHandoverResult{count ? flexibleInt(*count).value_or(0) : 0};
}

// Keeps just the rows whose id has the group suffix, and shows the id itself when the subject is
// blank.
QList<SackGroupChoice> sackGroupsFromAnswer(const Json& answer) {
    const Json data = sackData(answer);
    const Json* listed = answer.is_object() ? presentField(answer, "groups") : nullptr;
    // A top-level "groups" list wins, even an empty one; "data" is consulted when there is no such
    // list.
    if (!listed || !listed->is_array()) listed = presentField(data, "groups");
    QList<SackGroupChoice> groups;
    if (!listed || !listed->is_array()) return groups;
    for (const Json& row : *listed) {
        if (!row.is_object()) continue;
        const QString jid = sackRowText(row, "jid");
        if (!jid.endsWith(QLatin1String(sackGroupSuffix))) continue;
        const QString subject = sackRowText(row, "subject");
        groups.append({jid, subject.trimmed().isEmpty() ? jid : subject});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SackGroupChoice& a, const SackGroupChoice& b) { return a.name < b.name; });
    return groups;
}

// Looks at the first `offered` rows and filters afterwards, so the result can be shorter: 3
// offered with one disabled gives 2.
QList<SackChoice> sackCouriersFromAnswer(const Json& answer, qsizetype offered) {
    QList<SackChoice> couriers;
    // A negative length would make mid() return all rows, so it is raised to 0 and gives none.
    for (const Json* row : sackRows(answer).mid(0, std::max<qsizetype>(offered, 0))) {
        if (isJsonFalse(presentField(*row, "is_active")) || presentField(*row, "disabled_at")) continue;
        const QString fullName = sackRowText(*row, "full_name").trimmed();
        SackChoice choice{sackRowText(*row, "id"), fullName.isEmpty() ? sackRowText(*row, "name") : fullName};
        // A row without an id is dropped, since a choice needs one to be identified.
        if (!choice.id.isEmpty()) couriers.append(std::move(choice));
    }
    sortSackChoices(couriers);
    return couriers;
}

// The label is the first non-blank of the profile's store name, its full name and the row's own
// "name". Without a profile object the row's name is used directly.
QList<SackChoice> sackCompaniesFromAnswer(const Json& answer) {
    QList<SackChoice> companies;
    for (const Json* row : sackRows(answer)) {
        const Json* profile = objectField(*row, "profile");
        const QString storeName = profile ? sackRowText(*profile, "store_name").trimmed() : QString();
        const QString fullName = profile ? sackRowText(*profile, "full_name").trimmed() : QString();
        const QString label =
            !storeName.isEmpty() ? storeName : !fullName.isEmpty() ? fullName : sackRowText(*row, "name");
        SackChoice choice{sackRowText(*row, "id"), label};
        if (!choice.id.isEmpty()) companies.append(std::move(choice));
    }
    sortSackChoices(companies);
    return companies;
}

}  // namespace tarvo
