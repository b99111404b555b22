#pragma once

#include "core/widgets/buttons/painted_button.h"

namespace tarvo {

// A round action button floating over the bottom corner of the area that is its parent, on the side
// where lines end (the left in right-to-left layouts), a step inside; it follows the area's size and
// direction and stays above the area's content.
class AppFloatingButton : public PaintedButton {
    Q_OBJECT
public:
    static constexpr int diameter = 56;

    AppFloatingButton(const QIcon& icon, const QString& tooltip, std::function<void()> onPressed, QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
};

}  // namespace tarvo
