#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// A one-colour icon at a fixed size whose colour is read from the theme when painted, so a theme
// switch recolours it.
class TintedIconView : public QWidget {
    Q_OBJECT
public:
    TintedIconView(const QIcon& icon, int size, std::function<quint32()> colour, QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    quint32 colour() const { return colour_(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
    int size_;
    std::function<quint32()> colour_;
};

}  // namespace tarvo
