#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// Base of every screen and block: visible texts are set in retranslateUi(), which the subclass calls
// from its constructor and which runs again on every QEvent::LanguageChange, so a language or wording
// switch re-labels the view without rebuilding it or losing what was typed.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);

protected:
    virtual void retranslateUi() {}
    void changeEvent(QEvent* event) override;
};

// Element keys are object names, so tests and styles can find a widget by its key.
template <typename W>
W* withKey(W* widget, const QString& key) {
    widget->setObjectName(key);
    return widget;
}

}  // namespace tarvo
