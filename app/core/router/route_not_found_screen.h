#pragma once

#include "framework/view/view.h"

#include <functional>

class QLabel;
class QPushButton;

namespace tarvo {

// The page the router shows for a location without a route, or when its redirects loop or run too long.
// "Back to Home" calls `goHome` (the router opens "/", where the guard sends a user home).
class RouteNotFoundScreen : public View {
    Q_OBJECT
public:
    RouteNotFoundScreen(QString path, std::function<void()> goHome, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QString path_;
    QLabel* title_;
    QLabel* message_;
    QPushButton* home_;
};

}  // namespace tarvo
