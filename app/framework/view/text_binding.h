#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <concepts>
#include <functional>

class QLabel;
class QWidget;

namespace tarvo {

// A text read again whenever the language or the wording may have changed.
using TextSource = std::function<QString()>;

// What part of its widget a bound text sets. Texts, placeholders and tooltips also name a control for
// screen readers (its accessible name), in that order of preference, unless a label names it.
enum class BoundTextRole { text, placeholder, toolTip, label, other };

namespace detail {
// `part` tells bindings of the same role apart (the setter of a block's own text); a binding with the
// same role and part replaces the earlier one.
void bindWidgetText(QWidget* widget, BoundTextRole role, TextSource source, std::function<void(const QString&)> apply,
                    QByteArray part = {});

template <typename Setter>
QByteArray setterKey(Setter setter) {
    return QByteArray(reinterpret_cast<const char*>(&setter), sizeof setter);
}
}  // namespace detail

// Binds a widget's visible text to `source` where the widget is made: it is set now and again on every
// QEvent::LanguageChange (a language or seller-wording switch), so a view keeps no member and no
// retranslateUi line for it. A field's bound text is its placeholder (what the user types is theirs).
//   Row{ bindText(new QPushButton, [] { return trText(u"حفظ"_s, u"Save"_s); }) }
// Binding the same part again replaces the earlier binding.
template <typename W>
W* bindText(W* widget, TextSource source) {
    if constexpr (requires { widget->setPlaceholderText(QString()); }) {
        detail::bindWidgetText(widget, BoundTextRole::placeholder, std::move(source),
                               [widget](const QString& text) { widget->setPlaceholderText(text); });
    } else if constexpr (requires { widget->setText(QString()); }) {
        detail::bindWidgetText(widget, BoundTextRole::text, std::move(source),
                               [widget](const QString& text) { widget->setText(text); });
    } else {
        static_assert(
            requires { widget->setTitle(QString()); }, "the widget has no text to bind");
        detail::bindWidgetText(widget, BoundTextRole::text, std::move(source),
                               [widget](const QString& text) { widget->setTitle(text); });
    }
    return widget;
}

// Binds a text that a block shows through a setter of its own (a title, a subtitle, a hint):
//   bindText(header, &AppPageHeader::setTitle, [] { return trText(u"الشحنات"_s, u"Shipments"_s); });
template <typename W, typename Owner>
requires std::derived_from<W, Owner> W* bindText(W* widget, void (Owner::*setter)(const QString&), TextSource source) {
    detail::bindWidgetText(
        widget, BoundTextRole::other, std::move(source),
        [widget, setter](const QString& text) { (widget->*setter)(text); }, detail::setterKey(setter));
    return widget;
}

// The tooltip, which also names an icon-only control.
template <typename W>
W* bindToolTip(W* widget, TextSource source) {
    detail::bindWidgetText(widget, BoundTextRole::toolTip, std::move(source),
                           [widget](const QString& text) { widget->setToolTip(text); });
    return widget;
}

// The label standing before a field: its text, and the name screen readers give the field.
QLabel* bindLabel(QLabel* label, QWidget* field, TextSource source);

}  // namespace tarvo
