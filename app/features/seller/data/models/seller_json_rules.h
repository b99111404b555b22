#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The reading rules every seller answer shares. None fails: a missing or malformed member reads as its
// default, so one odd row never costs the user the whole answer.

// The answer's "data" member when it is an object, else an empty object.
Json sellerData(const Json& answer);
// The member's text form (a number gives its digits); "" when missing or null.
QString sellerText(const Json& object, const char* key);
// The member's text form, trimmed; none when missing, null or blank.
std::optional<QString> sellerOptionalText(const Json& object, const char* key);
// flexibleInt of the member; 0 when missing or unreadable.
qint64 sellerInteger(const Json& object, const char* key);
// flexibleDouble of the member; 0 when missing or unreadable.
double sellerAmount(const Json& object, const char* key);
// None when the member is missing or null; otherwise sellerAmount, so an unreadable rate is 0.
std::optional<double> sellerOptionalRate(const Json& object, const char* key);
// The texts of an array member, empty ones dropped; empty for anything but an array.
QStringList sellerTextList(const Json& object, const char* key);

// The object elements of an array member, each read by `read`; other elements are skipped.
template <typename T, typename Read>
QList<T> sellerObjects(const Json& object, const char* key, Read read) {
    QList<T> list;
    const auto member = object.is_object() ? object.find(key) : object.end();
    if (member == object.end() || !member->is_array()) return list;
    for (const Json& element : *member)
        if (element.is_object()) list.append(read(element));
    return list;
}

}  // namespace tarvo
