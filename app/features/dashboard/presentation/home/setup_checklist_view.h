#pragma once

#include "features/dashboard/presentation/home/company_setup_steps.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class RebuiltRegion;

// The set-up checklist as drawn: an outlined card with its title, a close button that hides it, the
// progress of the done steps and the step tiles (two columns from 860 pixels, one below; in one column
// only the next step shows its description). The next step's tile has a "Start" button; a step not done
// opens its route when tapped, a done one nothing.
class SetupChecklistView : public View {
    Q_OBJECT
public:
    static constexpr int twoColumnsFrom = 860;

    SetupChecklistView(QList<CompanySetupStep> steps, bool seller, std::function<void()> onHide,
                       std::function<void(const QString&)> open, QWidget* parent = nullptr);

    bool isTwoColumns() const { return twoColumns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutSteps();

    QList<CompanySetupStep> steps_;
    std::function<void(const QString&)> open_;
    bool twoColumns_ = false;
    RebuiltRegion* tiles_;
};

}  // namespace tarvo
