#include "core/network/laravel/laravel_json_text.h"

#include <QtCore/QString>
#include <array>
#include <charconv>
#include <cmath>

namespace tarvo {

namespace {
// Fixed notation, never an exponent; the digits are the fewest that read back as the same double.
QString realText(double value) {
    if (!std::isfinite(value)) return {};  // JSON has no text for them; nothing parsed from the wire holds one
    std::array<char, 400> buffer{};  // the longest fixed form of a double is about 330 characters
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    auto text = QString::fromLatin1(buffer.data(), end - buffer.data());
    if (!text.contains(u'.')) text += u".0"_s;
    return text;
}
}  // namespace

QString jsonText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<QString>();
    case Json::value_t::number_integer:
        return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return realText(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? u"true"_s : u"false"_s;
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::object:
    case Json::value_t::array:
    case Json::value_t::binary:
        break;
    }
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace tarvo
