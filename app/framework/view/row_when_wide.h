#pragma once

#include <QtWidgets/QWidget>
#include <initializer_list>

class QBoxLayout;

namespace tarvo {

// Its parts side by side in reading order, sharing the width equally (or by `shares`, one a part), while
// it is at least `fromWidth` wide; one above the other when narrower. The choice follows its own width,
// not the window's.
//   Column{..., new RowWhenWide(430, AppSpace::s12, {country, currency}), ...}
class RowWhenWide : public QWidget {
public:
    RowWhenWide(int fromWidth, int spacing, std::initializer_list<QWidget*> parts, QWidget* parent = nullptr);
    RowWhenWide(int fromWidth, int spacing, std::initializer_list<QWidget*> parts, std::initializer_list<int> shares,
                QWidget* parent = nullptr);

    bool isRow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int fromWidth_;
    QBoxLayout* layout_;
};

}  // namespace tarvo
