#pragma once

#include "shell/frame/sidebar_sections.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <functional>

class QVariantAnimation;

namespace tarvo {

// One entry of the dark navigation column: a marker bar, the icon and the label, filled in the primary
// colour with an orange marker while its page is on screen. Pressing it hands its route on. Its element key
// is "drawer-item-" and the route. The hover tint fades in and out over 200 ms (at once when the desktop
// asks for less motion).
class DrawerItem : public QAbstractButton {
    Q_OBJECT
public:
    DrawerItem(DrawerEntry entry, bool active, std::function<void(const QString& route)> onTap,
               QWidget* parent = nullptr);

    const DrawerEntry& entry() const { return entry_; }
    bool isActive() const { return active_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont labelFont() const;
    void fadeHoverTo(qreal level);

    DrawerEntry entry_;
    QIcon icon_;
    bool active_;
    qreal hoverLevel_ = 0;  // 0 without the tint, 1 with all of it
    QVariantAnimation* hoverFade_;
};

}  // namespace tarvo
