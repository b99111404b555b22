#pragma once

#include <QtGui/QPixmap>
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
    void changeEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    void drawPicture();

    // Drawn once for its text and size: the map under it repaints with every frame of its markers.
    QPixmap picture_;
    QString pictureText_;
};

}  // namespace tarvo
