/*
 * Stores a screen's arguments as an ordered list of name and value pairs and prints them as text
 * lines. A list, not a map, keeps the order in which they were added.
 */
#include "core/router/screen_arguments.h"

#include <QtCore/QMetaType>

namespace tarvo {

namespace {

QString quoted(const QString& text) { return u'"' + text + u'"'; }

QString describeValue(const QVariant& value) {
    // Tested before the type, so a null value reads as none and not as its type's empty form.
    if (value.isNull()) return u"none"_s;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? u"true"_s : u"false"_s;
    case QMetaType::Int:
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    case QMetaType::QString: return quoted(value.toString());
    case QMetaType::QVariantMap: {
        QStringList items;
        const QVariantMap map = value.toMap();
        // QVariantMap iterates in key order, so the text is stable: {a: "1", b: "2"} whichever was
        // inserted first.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            items << it.key() + u": "_s + quoted(it.value().toString());
        return u'{' + items.join(u", "_s) + u'}';
    }
    default: return QString::fromLatin1(value.typeName());
    }
}

}  // namespace

ScreenArguments& ScreenArguments::add(const QString& name, const QVariant& value) {
    // Names are not checked for repeats: value() then finds the first entry, while describe()
    // prints both.
    entries_.append({name, value});
    return *this;
}

QVariant ScreenArguments::value(const QString& name) const {
    for (const auto& entry : entries_)
        if (entry.first == name) return entry.second;
    return {};
}

QStringList ScreenArguments::describe() const {
    QStringList lines;
    for (const auto& entry : entries_) lines << entry.first + u": "_s + describeValue(entry.second);
    return lines;
}

}  // namespace tarvo
