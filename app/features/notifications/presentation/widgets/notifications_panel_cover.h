#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

class CardFrame;

// The room the notifications panel opens in: a transparent cover over the whole window that holds the
// panel in a raised card at the window's top end corner, or as a sheet over the bottom of a narrow
// window, and follows the window's size. A press beside the card or Escape closes it; it deletes itself
// once closed.
class NotificationsPanelCover : public QWidget {
    Q_OBJECT
public:
    // Windows narrower than this get the bottom sheet.
    static constexpr int sheetBelowWidth = 600;
    static constexpr int cardMaxWidth = 400;
    static constexpr int cardTop = 64;
    static constexpr int cardEndMargin = 16;

    explicit NotificationsPanelCover(QWidget* window);

    void setPanel(QWidget* panel);
    bool isSheet() const;
    // Where the panel is placed within the window of that size.
    static QRect cardGeometry(QSize window, QSize wanted, Qt::LayoutDirection direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();

    CardFrame* card_;
    QWidget* panel_ = nullptr;
};

}  // namespace tarvo
