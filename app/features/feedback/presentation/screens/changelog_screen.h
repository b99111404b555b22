#pragma once

#include "core/models/app_update_info.h"
#include "features/feedback/data/models/changelog_entry.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppPageBody;
class RebuiltRegion;

// The release notes at "/feedback/changelog": the published releases in the answer's order, and the
// update check. A check that finds an update opens the update dialog; one that confirms the installed
// version says so; one that fails says that it failed. While an update is available the header offers
// it and a banner announces it. F5 reads the releases and checks again.
class ChangelogScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ChangelogScreen(QWidget* parent = nullptr);

    bool isChecking() const { return checking_; }
    QCoro::Task<> checkForUpdates();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawUpdate();
    void drawReleases();
    QWidget* releasesView();
    QWidget* updateBanner(const AppUpdateInfo& info);
    void openUpdate(const AppUpdateInfo& info);

    AsyncValue<QList<ChangelogEntry>> releases_;
    std::optional<AppUpdateInfo> update_;
    bool checking_ = false;
    AppButton* check_;
    RebuiltRegion* updateNow_;
    RebuiltRegion* banner_;
    RebuiltRegion* releasesRegion_;
    AppPageBody* body_;
};

}  // namespace tarvo
