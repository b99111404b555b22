/*
 * Formats each argument by its type and hands the text to `line`, which appends "name: value" to
 * `lines_` and returns the object so that calls chain.
 */
#include "core/router/argument_lines.h"

namespace tarvo {

namespace {
QString quoted(const QString& text) { return u'"' + text + u'"'; }
}  // namespace

ArgumentLines& ArgumentLines::add(const QString& name, const QString& text) { return line(name, quoted(text)); }

ArgumentLines& ArgumentLines::add(const QString& name, bool flag) { return line(name, flag ? u"true"_s : u"false"_s); }

ArgumentLines& ArgumentLines::add(const QString& name, int number) { return line(name, QString::number(number)); }

// QMap iterates in key order, so the insertion order doesn't show: b=2, a=1 gives {a: "1", b:
// "2"}, and an empty map gives {}.
ArgumentLines& ArgumentLines::add(const QString& name, const QMap<QString, QString>& map) {
    QStringList items;
    for (auto it = map.cbegin(); it != map.cend(); ++it) items << it.key() + u": "_s + quoted(it.value());
    return line(name, u'{' + items.join(u", "_s) + u'}');
}

ArgumentLines& ArgumentLines::line(const QString& name, const QString& value) {
    lines_ << name + u": "_s + value;
    return *this;
}

}  // namespace tarvo
