#pragma once

#include "features/sacks/data/models/sack.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class LazyList;
class ThemedText;

// The office's line-haul sacks ("/admin/sacks", inside the shell): register a batch and print its
// labels, print the labels shown, filter by stage (each filter its own list, read once and kept while
// the page stands), search the loaded list by code, branch, governorate or company, and open a sack's
// details with its photos. F5 or the refresh button reads the shown filter again.
class SacksScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit SacksScreen(QWidget* parent = nullptr);
    ~SacksScreen() override;

    const std::optional<QString>& filter() const { return filter_; }
    // The sacks the search leaves of the shown filter's list; none before it loads.
    QList<Sack> visibleSacks() const;
    // The list of the shown filter, or null before it is made.
    LazyList* shownList() const;

private:
    struct FilterPage;

    void chooseFilter(const std::optional<QString>& filter);
    FilterPage& pageFor(const std::optional<QString>& filter);
    void showLoaded(FilterPage& page, const QList<Sack>& sacks);
    void applySearch();
    void markChips();
    void openSack(const Sack& sack);
    QCoro::Task<> registerSacks();
    QString companyName() const { return companyName_; }

    std::optional<QString> filter_;
    QString companyName_;
    QList<std::pair<std::optional<QString>, AppButton*>> chips_;
    std::vector<std::unique_ptr<FilterPage>> pages_;
    ThemedText* intro_;
    AppButton* register_;
    AppButton* print_;
    QLineEdit* search_;
    QStackedWidget* areas_;
};

}  // namespace tarvo
