#pragma once

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The arguments a route hands a screen, as lines "name: value" for the pending page and the route
// tests: none, true/false, numbers, quoted texts, {key: "value"} maps, and other values by their type
// name ("tarvo::ShipmentQuery").
class ArgumentLines {
public:
    ArgumentLines& add(const QString& name, const QString& text);
    ArgumentLines& add(const QString& name, const char* text) = delete;  // would pass as a flag
    ArgumentLines& add(const QString& name, bool flag);
    ArgumentLines& add(const QString& name, int number);
    ArgumentLines& add(const QString& name, const QMap<QString, QString>& map);

    // None, or the value as above.
    template <typename T>
    ArgumentLines& add(const QString& name, const std::optional<T>& value) {
        if (!value) return line(name, u"none"_s);
        return add(name, *value);
    }

    // A value of another type, named by its type.
    template <typename T>
    ArgumentLines& add(const QString& name, const T&) {
        return line(name, QString::fromLatin1(QMetaType::fromType<T>().name()));
    }

    operator QStringList() const { return lines_; }

private:
    ArgumentLines& line(const QString& name, const QString& value);

    QStringList lines_;
};

}  // namespace tarvo
