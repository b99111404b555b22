/*
 * Attaches one child object to each bound widget, which holds that widget's bindings and filters
 * its events. A binding is applied as soon as it is made and again on QEvent::LanguageChange, each
 * time by calling its source and passing the result to its setter. After either, the accessible
 * name is chosen anew from the texts last read.
 */
#include "framework/view/text_binding.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

// The bound texts of one widget, applied again whenever the widget hears of a language change.
class TextBindings : public QObject {
public:
    static TextBindings& of(QWidget* widget) {
        // The class has no Q_OBJECT, so the search uses dynamic_cast. Reusing the child keeps
        // later bindings in the same list, with one filter per widget.
        for (QObject* child : widget->children())
            if (auto* existing = dynamic_cast<TextBindings*>(child)) return *existing;
        return *new TextBindings(widget);
    }

    void bind(BoundTextRole role, QByteArray part, TextSource source, std::function<void(const QString&)> apply) {
        Binding fresh{role, std::move(part), std::move(source), std::move(apply), {}};
        // Runs before the binding is stored, so its current text is already filled in when
        // nameForScreenReaders() reads it.
        applyOne(fresh);
        auto same = std::find_if(bindings_.begin(), bindings_.end(),
                                 [&](const Binding& b) { return b.role == fresh.role && b.part == fresh.part; });
        if (same != bindings_.end())
            *same = std::move(fresh);
        else
            bindings_.push_back(std::move(fresh));
        nameForScreenReaders();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) applyAll();
        // The event goes on to the widget, which may handle the language change itself.
        return false;
    }

private:
    struct Binding {
        BoundTextRole role;
        QByteArray part;
        TextSource source;
        std::function<void(const QString&)> apply;
        QString current;
    };

    static void applyOne(Binding& binding) {
        binding.current = binding.source();
        binding.apply(binding.current);
    }

    explicit TextBindings(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

    void applyAll() {
        for (Binding& binding : bindings_) applyOne(binding);
        nameForScreenReaders();
    }

    // A label's text reads like itself; a control is named by what the user sees of it.
    void nameForScreenReaders() {
        if (qobject_cast<QLabel*>(widget_)) return;
        for (BoundTextRole role :
             {BoundTextRole::label, BoundTextRole::text, BoundTextRole::placeholder, BoundTextRole::toolTip}) {
            for (const Binding& binding : bindings_) {
                // An empty text passes the turn on: an empty placeholder lets a tooltip name the
                // control. If all are empty, the earlier name stays.
                if (binding.role != role || binding.current.isEmpty()) continue;
                widget_->setAccessibleName(binding.current);
                return;
            }
        }
    }

    QWidget* widget_;
    std::vector<Binding> bindings_;
};

}  // namespace

namespace detail {

void bindWidgetText(QWidget* widget, BoundTextRole role, TextSource source, std::function<void(const QString&)> apply,
                    QByteArray part) {
    TextBindings::of(widget).bind(role, std::move(part), std::move(source), std::move(apply));
}

}  // namespace detail

QLabel* bindLabel(QLabel* label, QWidget* field, TextSource source) {
    label->setBuddy(field);
    // Copies the source, because the field's binding below takes it by move.
    bindText(label, source);
    // The field's copy of the label's text only names it; the label shows it.
    detail::bindWidgetText(field, BoundTextRole::label, std::move(source), [](const QString&) {});
    return label;
}

}  // namespace tarvo
