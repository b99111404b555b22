#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

class SpinnerClock;

// A circular indeterminate progress spinner of a fixed diameter, stroke and colour, turning while shown.
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    ProgressSpinner(int diameter, qreal strokeWidth, quint32 argb, QWidget* parent = nullptr);

    int diameter() const { return diameter_; }
    qreal strokeWidth() const { return strokeWidth_; }
    quint32 color() const { return color_; }
    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    qreal strokeWidth_;
    quint32 color_;
    SpinnerClock* clock_;
};

}  // namespace tarvo
