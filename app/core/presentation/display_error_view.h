#pragma once

#include "framework/view/view.h"

class QLabel;

namespace tarvo {

// What stands in for a part of a screen that failed while it was built: one selectable red line, centred
// in a scrolling area, in the interface language (English left to right when it is "en", else Arabic
// right to left). The error itself is not shown.
class DisplayErrorView : public View {
    Q_OBJECT
public:
    explicit DisplayErrorView(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QLabel* message_;
};

}  // namespace tarvo
