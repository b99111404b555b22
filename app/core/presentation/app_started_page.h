#pragma once

#include "framework/view/view.h"

class QLabel;

namespace tarvo {

// The root view until the start-up gate takes its place: says that the application started.
class AppStartedPage : public View {
    Q_OBJECT
public:
    explicit AppStartedPage(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QLabel* message_;
};

}  // namespace tarvo
