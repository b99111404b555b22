#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The readable forms of the security page's rows: audit rows, role permissions and access events, in the
// interface language. Every function is pure.

// A change kind: "INSERT", "UPDATE" and "DELETE" by name, any other value as its text.
QString auditActionLabel(const QString& action);
// The action of a row ("action", else "event"), labelled; a system operation when it has neither.
QString auditRowAction(const Json& row);
// The icon of a row's action: add, edit, delete, or a search mark for anything else.
QString auditActionIcon(const Json& row);
// A table name without its "public." prefixes, named when it is one of the known tables.
QString auditTableLabel(const QString& table);
// "<action> - <table>", the table from "table_name", else "auditable_type", else the system.
QString auditRowTitle(const Json& row);
// What the row changed: a user's name, a waybill or a zone from its new data, else a system record
// (tied to the operation when the row has a "record_id" other than "-").
QString readableRecord(const Json& row);
// readableRecord, " | " and the date of "created_at".
QString auditRowSubtitle(const Json& row);
// A date-time as stored, "yyyy/MM/dd HH:mm" in its own offset; "-" for a value that is no text, and an
// unreadable text as it is.
QString auditDate(const Json* value);

// A record field's label: known keys by name, any other with its "_" made blanks.
QString translateFieldKey(const QString& key);
// A record field's value: yes or no for a flag, a role by its label, dates as above, any id as an internal
// reference, the values of keys naming a password, token, secret, API key or code masked, anything else as
// its text (masked inside).
QString translateFieldValue(const QString& key, const Json& value);
// Whether a key names a secret: a password, token, secret, API key or one-time code.
bool isSecretFieldKey(const QString& key);

// One label and value of a record view.
struct RecordPair {
    QString label;
    QString value;
    friend bool operator==(const RecordPair&, const RecordPair&) = default;
};
// The pairs of a record map in its order, skipping null values and values whose text is empty.
QList<RecordPair> recordPairs(const Json& record);
// Whether a record view shows anything: not for a missing value or an empty map.
bool showsRecord(const Json* record);
// A record that is no map, as one text (secrets inside masked).
QString recordText(const Json& record);

// A role code by its label; any other code unchanged.
QString roleLabel(const QString& role);
// A permission key by its label; any other key unchanged.
QString permissionLabel(const QString& permission);

// The permission rows of one role, in their order.
struct PermissionGroup {
    QString role;
    QList<Json> rows;
};
// The rows grouped by the text of "role", the groups in the order of each role's first row.
QList<PermissionGroup> groupRolePermissions(const QList<Json>& rows);
// Whether a permission row is on: unless "enabled" is exactly false.
bool permissionEnabled(const Json& row);
// The count of a group's rows and the word for them.
QString permissionCountText(qsizetype count);

// An access event type ("-" when missing) by its label, icon and colour.
QString accessEventType(const Json& row);
QString accessLabel(const QString& type);
QString accessIcon(const QString& type);
quint32 accessColor(const QString& type);
// The user line and, after a line separator, the address and the browser.
QString accessSubtitle(const Json& row);

}  // namespace tarvo
