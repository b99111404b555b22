#pragma once

#include "features/admin/data/models/demo_lead.h"
#include "features/admin/data/models/demo_lead_query.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <memory>

class QComboBox;
class QVBoxLayout;

namespace tarvo {

class AppButton;
class AppFilterBar;
class LazyList;

// The platform owner's demo requests ("/admin/demo-leads"): the pipeline summary, the filters (a search
// 350 ms after the last keystroke, status, region and a two-step date range) and a card per lead of the
// filtered list, each opening the lead's details. A failed change shows its reason in a red snackbar.
// The list and summary are released when the page goes.
class DemoLeadsScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 350;

    // Without a wait the search waits 350 ms by a timer; a test or benchmark passes its own.
    explicit DemoLeadsScreen(std::unique_ptr<DebounceWait> searchWait = nullptr, QWidget* parent = nullptr);
    ~DemoLeadsScreen() override;

    const DemoLeadQuery& query() const { return query_; }
    void updateQuery(DemoLeadQuery next);
    QCoro::Task<> pickDateRange();
    void openLeadDetails(const DemoLead& lead);

    AppFilterBar* filterBar() const { return filter_; }
    QComboBox* statusFilter() const { return status_; }
    QComboBox* regionFilter() const { return region_; }
    LazyList* leadList() const { return list_; }

protected:
    void retranslateUi() override;

private:
    void onSearchChanged(const QString& text);
    void showList();
    void fillStatusFilter();
    void fillRegionFilter();
    void showDates();

    DemoLeadQuery query_;
    Debouncer search_;
    AppFilterBar* filter_;
    QComboBox* status_;
    QComboBox* region_;
    AppButton* dates_;
    AppButton* clearDates_;
    QVBoxLayout* listHolder_;
    QWidget* listView_ = nullptr;
    LazyList* list_ = nullptr;
    LazyListItems<DemoLead> leads_;
    QList<DemoLead> shown_;
    QWidget* summary_;
    QWidget* body_;
};

}  // namespace tarvo
