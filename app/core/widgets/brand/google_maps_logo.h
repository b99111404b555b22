#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// The "Google" word mark that maps drawn from Google's tiles must show, 16 pixels high.
class GoogleMapsLogo : public QWidget {
    Q_OBJECT
public:
    explicit GoogleMapsLogo(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont markFont() const;
};

}  // namespace tarvo
