#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace tarvo {

// The parsed arguments a route hands its screen, in the screen's order. A null value is "none";
// texts, integers, flags and text maps are stored as such, other types by value.
class ScreenArguments {
public:
    ScreenArguments& add(const QString& name, const QVariant& value);

    QVariant value(const QString& name) const;  // null when absent

    // One line a value, "name: value": none, true/false, numbers, quoted texts, {key: "value"} maps;
    // other types by their type name.
    QStringList describe() const;

private:
    QList<QPair<QString, QVariant>> entries_;
};

}  // namespace tarvo
