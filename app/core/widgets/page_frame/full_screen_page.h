#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// A page laid over the whole of a view (in practice the page host of the root navigator) until it is
// closed, by its own controls or the Escape key: it follows the view's size, takes the focus and is
// deleted on close with its page.
class FullScreenPage : public QWidget {
    Q_OBJECT
public:
    // Shows `page` over `over`, which then owns it.
    static FullScreenPage* open(QWidget* over, QWidget* page);
    // Closes the page that holds `inside`; false when it is not inside one.
    static bool closeContaining(QWidget* inside);

    QWidget* page() const { return page_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FullScreenPage(QWidget* over, QWidget* page);

    QWidget* page_;
};

}  // namespace tarvo
