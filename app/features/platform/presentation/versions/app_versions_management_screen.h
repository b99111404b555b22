#pragma once

#include "features/platform/data/models/app_version_model.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

class QStackedLayout;

namespace tarvo {

class AppButton;
class AppScreen;
class AppVersionCard;
class LazyList;

// The platform owner's application releases: one card per release in the backend's order, the
// "New Release" button that opens the publish dialog, and each card's delete after a confirmation. The
// list shows the shared loading view, also while a publish or a delete runs, its error view with retry,
// or its empty view. Any other role sees only the restriction text, and nothing is read for it.
class AppVersionsManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int contentMaxWidth = 1280;

    explicit AppVersionsManagementScreen(QWidget* parent = nullptr);

    AppButton* newReleaseButton() const { return newRelease_; }
    QList<AppVersionCard*> shownCards() const;

    // Asks before deleting the release; only a confirmation deletes it.
    QCoro::Task<> confirmDelete(AppVersionModel release);

private:
    void showProfile();
    void buildReleases();

    LazyListItems<AppVersionModel> releases_{[](const AppVersionModel& release) { return release.id; }};
    QStackedLayout* pages_;
    QWidget* restricted_;
    AppScreen* screen_ = nullptr;
    AppButton* newRelease_ = nullptr;
    LazyList* list_ = nullptr;
};

}  // namespace tarvo
