#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class AppIconButton;
class RebuiltRegion;

// "/finance": which money needs action now. The company-wide overview of financeOverviewProvider as
// action buckets (only those whose pages the user may open), today's money and four links into the
// money pages. Platform owner, admin, finance and operation see it; anyone else sees it locked. Until a
// first profile arrives it is shown; while the profile is read again the last one decides. The refresh
// (its button or F5) tells every money view to read again and is busy while the overview is read, so a
// second press sends nothing more.
class FinanceHomeScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit FinanceHomeScreen(QWidget* parent = nullptr);

    void refresh();

protected:
    // The buckets' texts are made in one language; a switch makes them again.
    void retranslateUi() override;

private:
    void showActions();

    void showLocked();
    void showHome();
    QWidget* homeView();

    RebuiltRegion* region_;
    AppIconButton* refresh_ = nullptr;
    RebuiltRegion* actions_ = nullptr;
    bool locked_ = false;
    bool shown_ = false;
};

}  // namespace tarvo
