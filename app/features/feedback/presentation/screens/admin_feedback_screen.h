#pragma once

#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QMap>
#include <optional>

class QLineEdit;
class QTabBar;

namespace tarvo {

class AppButton;
class AppEmptyState;
class AppPageBody;
class LazyList;
class PublishChangelogTab;
class RebuiltRegion;

// The platform owner's feedback administration at "/admin/feedback": the five key figures (left out when
// they fail), and three tabs: the first 100 most-voted suggestions filtered here by status and search on
// every keystroke, with their CSV copy and their update and merge dialogs; the private bug reports
// filtered by status and severity, only the cards in view made; and the release publishing form. Anyone else, and an owner whose
// profile has not loaded, sees only the restricted view, and nothing is read. Every change reloads the
// figures, both lists, the board, the roadmap and the release notes. The filters last as long as the
// page.
class AdminFeedbackScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminFeedbackScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    QLineEdit* searchBox() const { return search_; }
    // The ids of the suggestion cards shown now, in their order.
    QStringList shownSuggestionIds() const;
    void setStatusFilter(std::optional<SuggestionStatus> status);
    void setBugFilters(std::optional<BugReportStatus> status, std::optional<FeedbackPriority> severity);
    // Copies the suggestions as CSV to the clipboard.
    void exportSuggestionsCsv(const QList<FeedbackSuggestion>& suggestions);
    void refreshAll();

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProfile(bool isOwner);
    void startWatching();
    void drawKpis();
    void drawSuggestionControls();
    void drawSuggestions();
    void applySuggestionFilter();
    void showBugArea();
    void drawBugFilters();
    void applyBugFilter();
    // What a change's success runs: the reloads, while the page stands.
    std::function<void()> refresher();
    void showTab(int index);
    QWidget* suggestionsView();
    QList<FeedbackSuggestion> loadedSuggestions() const;
    QList<FeedbackSuggestion> filteredSuggestions() const;

    bool watching_ = false;
    std::optional<bool> isOwner_;
    AsyncValue<FeedbackAdminKpis> kpis_;
    AsyncValue<SuggestionsPageResult> suggestions_;
    QList<BugReport> loadedBugs_;
    LazyListItems<BugReport> bugItems_{[](const BugReport& report) { return report.id; }};
    QString searchText_;
    std::optional<SuggestionStatus> statusFilter_;
    std::optional<BugReportStatus> bugStatusFilter_;
    std::optional<FeedbackPriority> severityFilter_;
    QMap<QString, QWidget*> suggestionCards_;

    RebuiltRegion* restricted_;
    QWidget* admin_;
    AppPageBody* body_;
    RebuiltRegion* kpiRegion_;
    QTabBar* tabs_;
    QWidget* suggestionsPage_;
    QWidget* bugsPage_;
    QWidget* publishPage_;
    PublishChangelogTab* publish_ = nullptr;
    QLineEdit* search_;
    RebuiltRegion* suggestionControls_;
    AppButton* export_ = nullptr;
    RebuiltRegion* suggestionList_;
    RebuiltRegion* noMatch_;
    RebuiltRegion* bugFilters_;
    LazyList* bugList_ = nullptr;
    AppEmptyState* noBugs_ = nullptr;
};

}  // namespace tarvo
