#pragma once

#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/presentation/providers/branch_assignment_providers.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"
#include "framework/state/provider_subscription.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace tarvo {

class AppIconButton;
class ProgressSpinner;
class RebuiltRegion;
class ThemedText;

// The candidate search of the manager and help dialogs: the search field (read 300 ms after the last
// key, back to page 1 without a selection), the candidates of the query in force in a box of fixed
// height, and the page row. Each query is one cached page of branchCandidatesProvider.
class BranchCandidateSearch : public ConsumerView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds searchDelay{300};

    struct Options {
        QString companyId;  // the branch's, empty when it has none
        qint64 hubId = 0;
        BranchCandidateMode mode = BranchCandidateMode::staff;
        int listHeight = 160;
        QString failurePrefix;
        QString emptyText;
        quint32 tone = 0;      // the highlight of the chosen row
        bool showsRole = false;
        std::function<void()> selectionChanged;
        // How the search waits; a timer of searchDelay unless a test passes its own.
        std::unique_ptr<DebounceWait> wait;
    };

    explicit BranchCandidateSearch(Options options, QWidget* parent = nullptr);

    const std::optional<BranchCandidate>& selected() const { return selected_; }
    QLineEdit* field() const { return field_; }
    const BranchCandidateQuery& query() const { return query_; }

private:
    void follow();
    void show(const AsyncValue<BranchCandidatePage>& page);
    void select(std::optional<BranchCandidate> candidate);
    void goToPage(qint64 page);

    Options options_;
    BranchCandidateQuery query_;
    std::optional<BranchCandidate> selected_;
    std::optional<AsyncValue<BranchCandidatePage>> shown_;
    Debouncer debouncer_;
    QLineEdit* field_;
    ProgressSpinner* busy_;
    RebuiltRegion* list_;
    AppIconButton* previous_;
    AppIconButton* next_;
    ThemedText* pageText_;
    ProviderSubscription subscription_;
};

}  // namespace tarvo
