#pragma once

#include "features/platform/data/models/platform_company_summary.h"
#include "features/platform/presentation/companies/company_flows.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

class QStackedLayout;

namespace tarvo {

class AppButton;
class AppScreen;
class CompanyCard;
class LazyList;
class RebuiltRegion;

// The platform owner's tenant companies: a counter and a grid of company cards (only those in view are
// made), the header button that creates a company, and each card's edit, site and status actions. Any
// other role sees only the restriction text.
class CompanyManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int cellMaxWidth = 420;
    static constexpr int cellGap = 14;

    explicit CompanyManagementScreen(QWidget* parent = nullptr);

    // As many columns as cells of at most 420 wide fit, 14 apart.
    static int gridColumns(int width);

    bool isBusy() const { return busy_; }
    AppButton* createButton() const { return create_; }
    LazyList* grid() const { return grid_; }
    QList<CompanyCard*> shownCards() const;
    // The flows' host; tests give the dialog their own opener.
    CompanyFlowHost flowHost();
    void setDialogOpenerForTests(std::function<QCoro::Task<std::optional<CompanyDialogResult>>(CompanyDialogInputs)> opener);

    QCoro::Task<> createCompany();
    QCoro::Task<> changeStatus(PlatformCompanySummary company, QString status);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showProfile();
    void showCompanies(const QList<PlatformCompanySummary>& companies);
    void setBusy(bool busy);
    void openDetail(const PlatformCompanySummary& company);

    bool busy_ = false;
    bool detailOpen_ = false;
    std::function<QCoro::Task<std::optional<CompanyDialogResult>>(CompanyDialogInputs)> dialogOpener_;
    LazyListItems<PlatformCompanySummary> companies_{
        [](const PlatformCompanySummary& company) { return company.companyId; }};
    QStackedLayout* pages_;
    QWidget* restricted_;
    AppScreen* screen_;
    AppButton* create_;
    RebuiltRegion* counter_;
    LazyList* grid_;
};

}  // namespace tarvo
