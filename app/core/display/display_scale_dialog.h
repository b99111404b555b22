#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// The content of the screen-size dialog: the automatic option (with the scale in force while chosen)
// and one option per preset with its percentage; picking one applies it at once and the dialog stays.
class DisplayScaleDialogContent : public ConsumerView {
    Q_OBJECT
public:
    explicit DisplayScaleDialogContent(QWidget* parent = nullptr);

private:
    void refresh();

    QWidget* options_;
};

// Opens the dialog over `context` and completes when it closes.
QCoro::Task<> showDisplayScaleDialog(QWidget* context);

}  // namespace tarvo
