#pragma once

#include "core/widgets/buttons/app_button.h"

class QMenu;

namespace tarvo {

// The dashboard header's "Shortcuts": a menu of the pages the warehouse works with, each opened on top
// of the dashboard.
class WarehouseShortcutsButton : public AppButton {
    Q_OBJECT
public:
    explicit WarehouseShortcutsButton(QWidget* parent = nullptr);

    QMenu* menu() const { return menu_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void toggleMenu();
    void labelEntries();

    QMenu* menu_;
};

}  // namespace tarvo
