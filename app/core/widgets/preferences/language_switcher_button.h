#pragma once

#include <QtWidgets/QAbstractButton>

namespace tarvo {

// The one-click language switch: names the other language ("EN" while Arabic, "عربي" while English)
// beside a globe, and switches the interface to it. `onDark` draws it for a dark background.
class LanguageSwitcherButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LanguageSwitcherButton(bool onDark = false, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    bool onDark_;
};

}  // namespace tarvo
