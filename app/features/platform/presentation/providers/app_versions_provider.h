#pragma once

#include "features/platform/data/models/app_version_model.h"
#include "features/platform/data/models/app_version_publish.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/state_during_build.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <cstdint>

namespace tarvo {

// The published releases: loading, then the backend's list in its order, or the failure of the last
// read or change. Rebuilt (read again) when invalidated.
class AppVersionsNotifier : public Notifier<AsyncValue<QList<AppVersionModel>>> {
public:
    // The backend's list, read afresh; the state is left as it is.
    QCoro::Task<QList<AppVersionModel>> fetchVersions();
    // Checks the draft (checkedAppVersionDraft) before touching the state, so a refused draft throws and
    // leaves the list shown. Then loading; the release must be newer than the latest of its platform and
    // variant in a fresh list (requireNewerRelease); it is published and the list read again. A failure
    // after the loading step becomes the state's error and is rethrown.
    QCoro::Task<void> addVersion(AppVersionDraft draft);
    // Loading, the release deleted, the list read again; a failure becomes the state's error and is rethrown.
    QCoro::Task<void> deleteVersion(QString id);

protected:
    State build() override;

private:
    QCoro::Task<void> load(std::uint64_t run);
    // Runs `change` between the loading state and the list read after it, for the newest run only.
    template <typename Change>
    QCoro::Task<void> changeThenReload(Change change);
    void publish(State next);

    std::uint64_t runs_ = 0;  // the newest build or change is the one whose outcome shows
    StateDuringBuild<State> duringBuild_;
};

// Made when the releases page first watches it, then kept for the process.
extern const NotifierProvider<AppVersionsNotifier> appVersionsProvider;

}  // namespace tarvo
