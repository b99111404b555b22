#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <functional>

class QMenu;

namespace tarvo {
class AppStatusChip;
class ThemedText;
}  // namespace tarvo

namespace tarvo {

// What a courier card's options lead to; `headOffice` is asked each time the menu opens.
struct CourierCardActions {
    std::function<bool()> headOffice;
    std::function<void()> shipments;
    std::function<void(const BranchCourierItem&)> move;
    std::function<void(const BranchCourierItem&)> help;
};

// One courier of a branch's couriers tab: capacity, account state, help period and open work, with the
// options menu. A row of the tab's lazy list: made empty once, then shown for one courier after another.
class BranchCourierCard : public View {
    Q_OBJECT
public:
    explicit BranchCourierCard(CourierCardActions actions, QWidget* parent = nullptr);

    // Everything the card shows, and what its options act on, comes from the courier last set.
    void setCourier(const BranchCourierItem& courier, const QDateTime& now);
    const BranchCourierItem& courier() const { return courier_; }
    // Opens the options menu under its button; the menu goes when closed.
    QMenu* openOptions();

private:
    struct Figure {
        ThemedText* value;
        QWidget* activeIcon;
        QWidget* idleIcon;
        quint32 tone;
        bool idle = false;
    };
    void showFigure(Figure& figure, qint64 value);

    BranchCourierItem courier_;
    CourierCardActions actions_;
    QList<QWidget*> avatars_;  // primary, helper, other
    ThemedText* name_;
    AppStatusChip* status_;
    QWidget* online_;
    QWidget* phone_;
    ThemedText* phoneText_;
    QWidget* vehicle_;
    ThemedText* vehicleText_;
    QWidget* helpPeriod_;
    ThemedText* helpText_;
    Figure figures_[3];
    QWidget* optionsButton_;
};

}  // namespace tarvo
