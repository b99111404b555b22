#include "features/courier_tracking/presentation/providers/courier_tracking_providers.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier_tracking/data/repositories/courier_tracking_repository.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "framework/async/launch.h"

namespace tarvo {

namespace {

using Locations = QList<CourierLiveLocation>;

// What one build of the live locations holds: the watch, once it has started, and whether the build is
// over, so a watch that would start after its end never does.
struct LiveLocationsRun {
    std::shared_ptr<CourierLiveRowsWatch> watch;
    bool ended = false;

    void end() {
        ended = true;
        if (watch) watch->stop();
    }
};

QCoro::Task<> watchLiveLocations(std::shared_ptr<const CourierTrackingRepository> repository,
                                 QCoro::Task<std::optional<UserProfile>> profileRead,
                                 QCoro::Task<QList<CourierProfileSummary>> directoryRead, StreamSink<Locations> sink,
                                 std::shared_ptr<LiveLocationsRun> run) {
    std::optional<UserProfile> profile;
    QList<CourierProfileSummary> directory;
    std::exception_ptr failure;
    try {
        profile = co_await std::move(profileRead);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        directory = co_await std::move(directoryRead);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) {
        sink.addError(failure);
        co_return;
    }
    if (run->ended) co_return;
    const std::weak_ptr<LiveLocationsRun> weak = run;
    // An error ends the map's stream: the watch stops and the error stays until the map is built anew.
    auto fail = [sink, weak](std::exception_ptr error) {
        sink.addError(std::move(error));
        if (const auto failed = weak.lock()) failed->end();
    };
    auto onRows = [sink, directory, fail](QList<Json> rows) {
        try {
            sink.add(CourierLiveLocation::listFrom(rows, directory));
        } catch (...) {
            fail(std::current_exception());  // one unreadable row fails the whole map
        }
    };
    run->watch = repository->watchLiveLocationRows(profile ? profile->companyId : std::nullopt, std::move(onRows),
                                                   std::move(fail));
}

}  // namespace

const Provider<std::shared_ptr<const CourierTrackingRepository>> courierTrackingRepositoryProvider(
    [](Ref&) { return std::make_shared<const CourierTrackingRepository>(); });

const StreamProvider<Locations> courierLiveLocationsProvider([](Ref& ref, StreamSink<Locations> sink) {
    auto repository = ref.read(courierTrackingRepositoryProvider);
    // Both watched now, while the build runs: a new profile or directory builds the map anew.
    QCoro::Task<std::optional<UserProfile>> profile = ref.watch(userProfileProvider.future());
    QCoro::Task<QList<CourierProfileSummary>> directory = ref.watch(courierDirectoryProvider.future());
    auto run = std::make_shared<LiveLocationsRun>();
    ref.onDispose([run] { run->end(); });
    launch(watchLiveLocations(std::move(repository), std::move(profile), std::move(directory), sink, run),
           "Watching the couriers' positions");
});

}  // namespace tarvo
