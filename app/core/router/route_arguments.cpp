#include "core/router/route_arguments.h"

#include "framework/routing/route_state.h"

namespace tarvo {

std::optional<QString> queryText(const RouteState& state, const QString& key) {
    std::optional<QString> found;
    for (const auto& item : state.query)
        if (item.first == key) found = item.second;
    return found;
}

QVariant queryArgument(const RouteState& state, const QString& key) {
    const auto text = queryText(state, key);
    return text ? QVariant(*text) : QVariant();
}

bool queryFlag(const RouteState& state, const QString& key, const QString& value) {
    return queryText(state, key) == value;
}

QMap<QString, QString> queryMap(const RouteState& state) {
    QMap<QString, QString> map;
    for (const auto& item : state.query) map.insert(item.first, item.second);
    return map;
}

QString pathText(const RouteState& state, const QString& name) { return state.pathParameters.value(name); }

QVariant decimalOr(const std::optional<QString>& text, const QVariant& fallback) {
    if (!text) return fallback;
    bool ok = false;
    const int number = text->toInt(&ok, 10);
    return ok ? QVariant(number) : fallback;
}

}  // namespace tarvo
