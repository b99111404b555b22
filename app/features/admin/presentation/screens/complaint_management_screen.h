#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

class QTabBar;
class QVBoxLayout;

namespace tarvo {

class AppFilterBar;
class ComplaintQueueList;

// The staff's complaint queue ("/admin/complaints"): open and finished work on two tabs, a search that
// runs when submitted, 25 complaints a page, and the way into each complaint. The page number and the
// search are shared by both tabs; a search and a tab tap go back to page 0. Only the tab shown lives,
// with the one page it reads.
class ComplaintManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int openTab = 0;
    static constexpr int finishedTab = 1;

    explicit ComplaintManagementScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    AppFilterBar* filterBar() const { return filter_; }
    ComplaintQueueList* shownList() const { return list_; }
    int page() const { return page_; }
    const std::optional<QString>& search() const { return search_; }

protected:
    void retranslateUi() override;

private:
    void onSearch(const QString& text);
    void setPage(int page);
    void showQueue();

    QTabBar* tabs_;
    AppFilterBar* filter_;
    QVBoxLayout* pages_;
    ComplaintQueueList* list_ = nullptr;
    int page_ = 0;
    std::optional<QString> search_;
};

}  // namespace tarvo
