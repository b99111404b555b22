#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <functional>

class QMenu;

namespace tarvo {

// What a courier card's options lead to; `headOffice` is asked each time the menu opens.
struct CourierCardActions {
    std::function<bool()> headOffice;
    std::function<void()> shipments;
    std::function<void(const BranchCourierItem&)> move;
    std::function<void(const BranchCourierItem&)> help;
};

// One courier of a branch's couriers tab: capacity, account state, help period and open work, with the
// options menu. Made once per courier; the tab's filter only shows and hides it.
class BranchCourierCard : public View {
    Q_OBJECT
public:
    BranchCourierCard(BranchCourierItem courier, const QDateTime& now, CourierCardActions actions,
                      QWidget* parent = nullptr);

    const BranchCourierItem& courier() const { return courier_; }
    // Opens the options menu under its button; the menu goes when closed.
    QMenu* openOptions();

private:
    BranchCourierItem courier_;
    CourierCardActions actions_;
    QWidget* optionsButton_;
};

}  // namespace tarvo
