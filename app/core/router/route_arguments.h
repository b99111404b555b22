#pragma once

#include <QtCore/QMap>
#include <QtCore/QVariant>
#include <optional>

class QString;

namespace tarvo {

struct RouteState;

// Readers of a matched location, as the route table hands them to screens.

// The value of a query key (the last one when it repeats); nothing when the key is absent.
std::optional<QString> queryText(const RouteState& state, const QString& key);
// The query value as an argument: the text, or none when the key is absent.
QVariant queryArgument(const RouteState& state, const QString& key);
// True only when the query key has exactly this value.
bool queryFlag(const RouteState& state, const QString& key, const QString& value);
// Every query key with its value, the last one when a key repeats.
QMap<QString, QString> queryMap(const RouteState& state);
// A path parameter as text; the empty text when missing.
QString pathText(const RouteState& state, const QString& name);
// A decimal integer, or the fallback when the text is no such number.
QVariant decimalOr(const std::optional<QString>& text, const QVariant& fallback);

}  // namespace tarvo
