#pragma once

#include "features/branches/data/models/branch_runsheet_models.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

class AppButton;
class RebuiltRegion;
class WidthClassWatcher;

// The workspace's runsheets tab: the header with runsheet creation for the branch, the stage counters, a
// notice, the stage chips with their counts and a page of runsheet cards with its pager. The filter and
// page live in the branch's providers, so they outlast the tab. Cards are compact below 600 pixels and two
// to a row above 1200. Texts are Arabic in both languages.
class BranchRunsheetsTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int fullCardsFromWidth = 600;
    static constexpr int twoCardsAboveWidth = 1200;

    explicit BranchRunsheetsTab(const Hub& hub, QWidget* parent = nullptr);

    // The branch's list and summary, read again.
    void refresh();

private:
    void select(BranchRunsheetFilter filter);
    void setPage(qint64 page);
    void markChips();
    void showPage(const BranchPageResult<BranchRunsheetItem>& page);
    void arrangeCards();

    Hub hub_;
    BranchRunsheetFilter filter_ = BranchRunsheetFilter::all;
    std::optional<BranchRunsheetSummary> summary_;
    std::optional<BranchPageResult<BranchRunsheetItem>> page_;
    RebuiltRegion* kpis_;
    QList<std::pair<BranchRunsheetFilter, AppButton*>> chips_;
    RebuiltRegion* cards_;
    WidthClassWatcher* width_;
};

}  // namespace tarvo
