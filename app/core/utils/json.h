#pragma once

#include <QtCore/QString>
#include <nlohmann/json.hpp>

#include <string>

namespace tarvo {

// Ordered, so key order and integer versus real survive a round trip.
using Json = nlohmann::ordered_json;

}  // namespace tarvo

// A QString is a JSON text, as UTF-8, so models and API calls put texts in and read them out directly.
// Reading any other kind throws the library's type_error, as every wrong kind does. Lists of texts
// (QStringList) follow through the library's own list support.
template <>
struct nlohmann::adl_serializer<QString> {
    template <typename BasicJson>
    static void to_json(BasicJson& json, const QString& text) {
        json = text.toStdString();
    }

    template <typename BasicJson>
    static void from_json(const BasicJson& json, QString& text) {
        if (const auto* utf8 = json.template get_ptr<const typename BasicJson::string_t*>())
            text = QString::fromStdString(*utf8);
        else
            text = QString::fromStdString(json.template get<std::string>());  // throws the library's type_error
    }
};
