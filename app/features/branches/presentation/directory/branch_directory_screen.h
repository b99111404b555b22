#pragma once

#include "features/branches/data/models/branch_access_decision.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>

class QLineEdit;

namespace tarvo {

class AppButton;
class AppEmptyView;
class AppPageHeader;
class BranchDirectoryCard;

// "/branches": the branches the signed-in user may work in as a searchable grid of cards by width, each
// opening its workspace's overview. The search filters as it is typed (no delay) and only shows and
// hides the cards; the refresh action, the retry and the refresh key read the list again.
class BranchDirectoryScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit BranchDirectoryScreen(QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }

private:
    void showHeader(const AsyncValue<QList<BranchDirectoryEntry>>& entries);
    void showEntries(const QList<BranchDirectoryEntry>& entries);
    void applySearch();
    // The search as it filters: trimmed and lower-cased.
    QString searchQuery() const;
    void reload();

    AppPageHeader* header_;
    QLineEdit* search_;
    AppButton* clear_;
    QWidget* grid_;
    AppEmptyView* empty_;
    QList<BranchDirectoryEntry> entries_;
    QList<BranchDirectoryCard*> cards_;
    bool shown_ = false;
};

}  // namespace tarvo
