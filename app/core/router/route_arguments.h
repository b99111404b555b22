#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct RouteState;

// Readers of a matched location, as the route table and the screens' argument readers use them.

// The value of a query key (the last one when it repeats); nothing when the key is absent.
std::optional<QString> queryText(const RouteState& state, const QString& key);
// True only when the query key has exactly this value.
bool queryFlag(const RouteState& state, const QString& key, const QString& value);
// Every query key with its value, the last one when a key repeats.
QMap<QString, QString> queryMap(const RouteState& state);
// A path parameter as text; the empty text when missing.
QString pathText(const RouteState& state, const QString& name);
// A decimal integer, or nothing when the text is no such number.
std::optional<int> decimal(const std::optional<QString>& text);

// The company of "/platform/company-detail": a text carried with the navigation wins over the query
// "id"; empty when neither gives one.
QString platformCompanyId(const RouteState& state);
// The WhatsApp template editor's status (query "status", empty when absent) and label (query "label",
// else the status).
QString whatsAppTemplateStatus(const RouteState& state);
QString whatsAppTemplateLabel(const RouteState& state);

}  // namespace tarvo
