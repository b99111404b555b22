/*
 * Translates runsheet statuses into the backend's texts, back from them, and into labels for the
 * screens. The parser compares against runsheetStatusServerValue, so each spelling is kept in one
 * place for both directions.
 */
#include "core/models/runsheet_status.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

QString runsheetStatusServerValue(RunsheetStatus status) {
    switch (status) {
    case RunsheetStatus::created:
        return u"created"_s;
    case RunsheetStatus::active:
        return u"active"_s;
    case RunsheetStatus::accountingReview:
        return u"accounting_review"_s;
    case RunsheetStatus::returnsReceiving:
        return u"returns_receiving"_s;
    case RunsheetStatus::closed:
        return u"closed"_s;
    }
    // Only a value outside the enumeration gets here; it ends as created, like an unknown text in
    // the parser.
    return u"created"_s;
}

RunsheetStatus parseRunsheetStatus(const Json* value) {
    const std::optional<QString> text = optionalTextField(value, "status");
    if (!text) return RunsheetStatus::created;
    // Created is missing from the list because it is the result when nothing matches. A new status
    // has to be added here too, or its text reads as created.
    for (const RunsheetStatus status : {RunsheetStatus::active, RunsheetStatus::accountingReview,
                                        RunsheetStatus::returnsReceiving, RunsheetStatus::closed})
        if (*text == runsheetStatusServerValue(status)) return status;
    return RunsheetStatus::created;
}

// The wording is chosen at the call, so a label that a caller keeps does not follow a later change
// of language.
QString runsheetStatusLabel(RunsheetStatus status) {
    switch (status) {
    case RunsheetStatus::created:
        return trText(u"لسه متبعتش للمندوب"_s, u"Not sent to the courier yet"_s);
    case RunsheetStatus::active:
        return trText(u"مع المندوب"_s, u"With the courier"_s);
    case RunsheetStatus::accountingReview:
        return trText(u"مستني الحسابات"_s, u"Waiting for accounting"_s);
    case RunsheetStatus::returnsReceiving:
        return trText(u"مستني المرتجعات"_s, u"Waiting for returns"_s);
    case RunsheetStatus::closed:
        return trText(u"اتقفل"_s, u"Closed"_s);
    }
    return QString();
}

}  // namespace tarvo
