#pragma once

#include <QtWidgets/QAbstractButton>

namespace tarvo {

// A small tappable text over a map (its data credit), in dark grey on translucent white, always left to
// right.
class MapAttributionLabel : public QAbstractButton {
    Q_OBJECT
public:
    explicit MapAttributionLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
};

}  // namespace tarvo
