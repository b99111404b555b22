#pragma once

#include "core/theme/text_style.h"
#include "core/widgets/icons/tinted_icon.h"

#include <QtWidgets/QAbstractButton>
#include <functional>

namespace tarvo {

class SpinnerClock;

// How a painted button looks: its colours (0 for none), shape, type and sizes.
struct ButtonLook {
    quint32 background = 0;
    quint32 foreground = 0;
    quint32 disabledBackground = 0;
    quint32 disabledForeground = 0;
    quint32 border = 0;
    qreal borderWidth = 0;
    quint32 overlay = 0;  // tinted over the fill when hovered, focused or pressed
    qreal radius = 0;
    TextStyle label;
    int minWidth = 0;
    int minHeight = 0;
    int sidePadding = 0;
    int iconSize = 18;
    qreal spinnerDiameter = 15;
    qreal spinnerStroke = 2.2;
    // One line whose type is made smaller until it fits, instead of wrapping and ending cut.
    bool shrinkToFit = false;
};

// A button that paints itself from a ButtonLook: the spinner while loading, else the icon in the
// content colour, then the label wrapping onto at most two lines (or on one line shrunk to fit), all
// centred and only as wide as needed. It is enabled only with a callback and while not loading; the callback runs once per press.
class PaintedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PaintedButton(QWidget* parent = nullptr);

    // The look is taken from the theme in force now and again whenever the application palette changes.
    void setLook(std::function<ButtonLook()> lookOfTheme);
    const ButtonLook& look() const { return look_; }
    void setOnPressed(std::function<void()> onPressed);
    void setLoading(bool loading);
    bool isLoading() const { return loading_; }
    // What paints before the label: the spinner while loading, else the icon, else nothing.
    bool showsSpinner() const { return loading_; }
    bool showsIcon() const { return !loading_ && !icon().isNull(); }
    quint32 contentColor() const;
    // The label lines at the button's width, and the type they are drawn in there.
    QStringList labelLines() const;
    QFont labelFont() const { return fontWithin(textRoom(width())); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshEnabled();
    void restyle();
    int leadContent() const;
    int leadWidth() const;
    QStringList linesWithin(int textWidth) const;
    QFont fontWithin(int textWidth) const;
    int textRoom(int width) const;

    std::function<ButtonLook()> lookOfTheme_;
    ButtonLook look_;
    std::function<void()> onPressed_;
    bool loading_ = false;
    int laidOutWidth_ = 0;  // the width a layout last gave, 0 before any
    SpinnerClock* clock_;
    TintedIconCache tintedIcon_;
};

}  // namespace tarvo
