/*
 * Turns the query pairs, path parameters and extra payload of a matched location into plain
 * values. The single-value query readers go through queryText and share its rule for repeated
 * keys; queryMap gets the same rule because a later insert overwrites an earlier one.
 */
#include "core/router/route_arguments.h"

#include "framework/routing/route_state.h"

namespace tarvo {

std::optional<QString> queryText(const RouteState& state, const QString& key) {
    std::optional<QString> found;
    for (const auto& item : state.query)
        if (item.first == key) found = item.second;
    return found;
}

bool queryFlag(const RouteState& state, const QString& key, const QString& value) {
    // An absent key compares as nullopt, which differs from every text, the empty one included.
    return queryText(state, key) == value;
}

QMap<QString, QString> queryMap(const RouteState& state) {
    QMap<QString, QString> map;
    for (const auto& item : state.query) map.insert(item.first, item.second);
    return map;
}

QString pathText(const RouteState& state, const QString& name) { return state.pathParameters.value(name); }

std::optional<int> decimal(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    // The whole text must be a number that fits an int: "42" gives 42, while "42a" and "" clear ok
    // and give nothing.
    const int number = text->toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString platformCompanyId(const RouteState& state) {
    if (state.extra.typeId() == QMetaType::QString) return state.extra.toString();
    return queryText(state, u"id"_s).value_or(QString());
}

QString whatsAppTemplateStatus(const RouteState& state) { return queryText(state, u"status"_s).value_or(QString()); }

QString whatsAppTemplateLabel(const RouteState& state) {
    return queryText(state, u"label"_s).value_or(whatsAppTemplateStatus(state));
}

}  // namespace tarvo
