#pragma once

#include "features/branches/data/models/branch_reports_models.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class AppButton;
class AppSectionCard;
class AppStatusChip;
class RebuiltRegion;
class ThemedText;
class WidthClassWatcher;

// The workspace's reports tab: the branch's counts as they stand now, the counts of the chosen period
// and the notes on what the numbers cover. Each count shows on its own card: its number, "غير متاح" when
// the user may not read it, or "ماتحملش" when it failed. Texts are Arabic in both languages.
class BranchReportsTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int narrowBelowWidth = 600;

    explicit BranchReportsTab(const Hub& hub, QWidget* parent = nullptr);

    // The snapshot and the chosen period's counts, read again.
    void refresh();

private:
    void showRange(const BranchReportsDateRange& range);
    void showSnapshot(const BranchReportsSnapshotData& data);
    void showPeriod(const BranchReportsHistoricalData& data);
    void arrangeNarrow();

    Hub hub_;
    std::optional<BranchReportsDateRange> range_;
    QList<std::pair<BranchReportsDatePreset, AppButton*>> chips_;
    AppSectionCard* periodCard_;
    AppStatusChip* liveChip_;
    AppStatusChip* periodChip_;
    ThemedText* periodLabel_;
    RebuiltRegion* snapshotGrid_;
    RebuiltRegion* period_;
    RebuiltRegion* periodGrid_ = nullptr;
    WidthClassWatcher* width_;
};

}  // namespace tarvo
