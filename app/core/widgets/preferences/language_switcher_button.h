#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class QVariantAnimation;

namespace tarvo {

// The one-click language switch: names the other language ("EN" while Arabic, "عربي" while English)
// beside a globe, and switches the interface to it. `onDark` draws it for a dark background. A change of
// its fill colour (a theme switch) fades over 200 ms, unless the desktop asks for less motion.
class LanguageSwitcherButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LanguageSwitcherButton(bool onDark = false, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The fill as painted now: the theme's, or on its way there.
    QColor shownFill() const { return shownFill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    QColor themeFill() const;
    void followFill(const QColor& target);

    bool onDark_;
    QColor targetFill_;
    QColor shownFill_;
    QVariantAnimation* fillFade_;
};

}  // namespace tarvo
