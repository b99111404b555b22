#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// How the dashboard's audit block shows one audit row, in the language in force.

// The action's label, colour and icon: "INSERT", "UPDATE" and "DELETE" exactly have their own, any other
// action (the row's "action", else its "event", else "System Event") is its own text in blue.
struct AuditActionLook {
    QString label;
    quint32 colour = 0;
    QString icon;  // a Material icon name
};
AuditActionLook auditActionLook(const Json& row);

// A table's name without "public.", in words for the known tables.
QString readableTableName(const QString& table);
// The row's table ("table_name", else "auditable_type", else "System") in words.
QString auditTableOf(const Json& row);
// What the record was: a user's name, a shipment's waybill or a zone's name from "new_data", else a
// system record, linked when the row has a "record_id" other than "-".
QString readableAuditRecord(const Json& row);
// "HH:mm yyyy-MM-dd" in local time; an empty text for none, the text unchanged when it is no date.
QString formatAuditTimestamp(const QString& text);

}  // namespace tarvo
