#pragma once

#include "framework/view/view.h"

namespace tarvo {

// Why a creation failed: a red box with an error icon and the message, announced to screen readers
// when shown, which brings itself into view inside the scrolling dialog that holds it.
class CreateFailureNotice : public View {
    Q_OBJECT
public:
    explicit CreateFailureNotice(const QString& message, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvo
