#pragma once

#include <QtWidgets/QAbstractButton>
#include <functional>

namespace tarvo {

// A brand colour to pick: a circle of the colour its text names (grey when the text names none), with
// a ring and a check mark while it is the chosen one. Screen readers hear a button named by the text.
class ColourSwatch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int diameter = 40;

    ColourSwatch(QString colourText, std::function<void()> onChosen, QWidget* parent = nullptr);

    const QString& colourText() const { return colourText_; }
    // The colour of "#RRGGBB"; grey for anything else.
    static QColor colourOf(const QString& text);

    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString colourText_;
};

}  // namespace tarvo
