#pragma once

#include <QtCore/QObject>
#include <functional>
#include <vector>

class QWidget;

namespace tarvo {

// Tells a block when the width it is offered moves into another class, so it can switch its
// arrangement from its own size rather than the window's. With thresholds {600, 900}, widths under 600
// are class 0, 600 to 899 class 1 and 900 or more class 2. `changed` runs only when the class changes;
// the watcher lives as long as the widget.
class WidthClassWatcher : public QObject {
public:
    WidthClassWatcher(QWidget* widget, std::vector<int> thresholds, std::function<void(int widthClass)> changed);

    int widthClass() const { return widthClass_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int classOf(int width) const;

    std::vector<int> thresholds_;
    std::function<void(int)> changed_;
    int widthClass_;
};

}  // namespace tarvo
