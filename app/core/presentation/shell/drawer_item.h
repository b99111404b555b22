#pragma once

#include "core/presentation/shell/sidebar_sections.h"

#include <QtWidgets/QAbstractButton>
#include <functional>

namespace tarvo {

// One entry of the dark navigation column: a marker bar and the label, filled in the primary colour
// with an orange marker while its page is on screen. Pressing it hands its route on. Its element key is
// "drawer-item-" and the route.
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

    DrawerEntry entry_;
    bool active_;
    bool hovered_ = false;
};

}  // namespace tarvo
