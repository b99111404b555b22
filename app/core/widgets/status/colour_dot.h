#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// A filled circle of one colour, as the markers of figures and cards use.
class ColourDot : public QWidget {
public:
    ColourDot(quint32 colour, int diameter, const QString& key, QWidget* parent);
    quint32 colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 colour_;
};

}  // namespace tarvo
