#pragma once

#include <QtCore/QObject>

namespace tarvo {

// An application-wide filter: a drop-down, spin box or slider takes the wheel only once it has the
// focus. Unfocused, the wheel scrolls what holds it (the form it sits in), so turning the wheel over a
// long form never changes a value under the pointer; the wheel never gives them the focus either.
class WheelNeedsFocus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvo
