#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/operations/presentation/runsheets/runsheet_creation_rules.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QLabel;
class QLayout;

namespace tarvo {

class AppButton;
class Consumer;
class RebuiltRegion;
class RunsheetReadyList;
class ScanCodeField;
class ScanMessageLine;
struct ScanVerdict;

// "/warehouse/runsheets/create": a new runsheet built at one branch for one of its couriers, from
// shipments scanned or ticked in the branch's list of those ready to go out, issued and by default
// handed to the courier at once; then the runsheet's own page takes this one's place. A branch is
// chosen without asking where there is only one, and used only once its access decision authorizes
// the user. Scans are handled one after another in the order they came, none lost while a look-up
// runs. Apart from the header, the counters, the issue button's plain label and the outcome messages,
// its texts are Arabic in both languages.
class RunsheetCreationScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int wideFrom = 980;
    static constexpr int sidePanelWidth = 400;

    explicit RunsheetCreationScreen(std::optional<qint64> hubId, QWidget* parent = nullptr);
    ~RunsheetCreationScreen() override;

    // The issue button: once the branch's access is confirmed, a courier and at least one shipment
    // chosen, the runsheet is created and, with "dispatch now", handed to the courier; either way its
    // page opens in place of this one.
    QCoro::Task<> createRunsheet();

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> issue();
    QCoro::Task<> handleScan(QString code);
    void showScanVerdict(const ScanVerdict& verdict);
    void chooseBranch(std::optional<qint64> hubId);
    void followBranch();
    void followDirectory();
    void loadReady();
    void openIntake();
    void toggle(const Shipment& shipment, bool picked);
    void pickChanged();
    bool isBusy() const { return busy_; }
    bool branchUsable() const;
    bool companyWide() const;
    void refreshBranchControl();
    void refreshCourierControl();
    void refreshAccessPanel();
    void refreshScanField();
    void refreshIssueBar();
    void arrange(bool wide);
    QWidget* buildIssueBar();

    std::optional<qint64> hubId_;
    std::optional<QString> courierId_;
    RunsheetPick pick_;
    std::optional<qint64> loadedHub_;
    bool dispatchNow_ = true;
    bool busy_ = false;     // a runsheet action runs
    bool issuing_ = false;  // this page's issue runs
    AsyncValue<QList<BranchDirectoryEntry>> directory_;
    AsyncValue<std::optional<UserProfile>> profile_;
    std::optional<AsyncValue<BranchAccessDecision>> decision_;
    std::optional<AsyncValue<QList<BranchCourierItem>>> couriers_;

    RebuiltRegion* branchControl_;
    RebuiltRegion* courierControl_;
    RebuiltRegion* accessPanel_;
    QLabel* scanLabel_;
    ScanCodeField* scan_;
    ScanMessageLine* scanMessage_;
    RunsheetReadyList* list_;
    QWidget* controls_;
    QWidget* issueBar_;
    QLabel* selectedCount_;
    QLabel* total_;
    QCheckBox* dispatchNowBox_;
    AppButton* issue_;
    QLayout* frame_ = nullptr;
    std::unique_ptr<Consumer> branchWatch_;  // last: its callbacks use the members above
};

}  // namespace tarvo
