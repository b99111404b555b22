/*
 * Keeps the list of releases in step with the backend through reads and changes that run as
 * coroutines. Building the notifier starts a read; adding or deleting shows loading, makes the
 * change and reads the list again. Each of these takes a new number from runs_, and an outcome
 * reaches the state only if its number is still the newest and the notifier's lifetime is current.
 */
#include "features/platform/presentation/providers/app_versions_provider.h"

#include "features/platform/data/repositories/app_versions_repository.h"
#include "features/platform/presentation/providers/app_versions_repository_provider.h"
#include "framework/async/launch.h"
#include "framework/async/outcome.h"

namespace tarvo {

AppVersionsNotifier::State AppVersionsNotifier::build() {
    const std::uint64_t run = ++runs_;
    // The read may finish before build() returns, so it is launched inside duringBuild_, which can
    // then hold its result.
    return duringBuild_.run(State::loading(), [&] { launch(load(run), "Reading the application releases"); });
}

QCoro::Task<void> AppVersionsNotifier::load(std::uint64_t run) {
    const detail::BuildStamp lifetime = this->lifetime();
    auto read = co_await detail::awaitOutcome([this] { return fetchVersions(); });
    // If a delete starts while read 1 is in flight, runs_ becomes 2 and the late list from read 1
    // is dropped instead of replacing the newer state.
    if (!lifetime.current() || run != runs_) co_return;
    publish(read.failed() ? State::error(read.error()) : State::data(read.take()));
}

QCoro::Task<QList<AppVersionModel>> AppVersionsNotifier::fetchVersions() {
    const auto repository = ref().read(appVersionsRepositoryProvider);
    co_return co_await repository->fetchVersions();
}

template <typename Change>
QCoro::Task<void> AppVersionsNotifier::changeThenReload(Change change) {
    const detail::BuildStamp lifetime = this->lifetime();
    // Taking a number before the first suspension makes earlier reads and changes stale at once.
    const std::uint64_t run = ++runs_;
    const auto repository = ref().read(appVersionsRepositoryProvider);
    setState(State::loading());
    // One outcome covers both steps, so a failed change skips the read, and a failed read shows as
    // an error even though the change went through.
    auto outcome = co_await detail::awaitOutcome([&]() -> QCoro::Task<QList<AppVersionModel>> {
        co_await change(*repository);
        co_return co_await repository->fetchVersions();
    });
    if (lifetime.current() && run == runs_)
        setState(outcome.failed() ? State::error(outcome.error()) : State::data(outcome.take()));
    // Thrown even when a newer run owns the state, so the caller still learns that its own change
    // failed.
    if (outcome.failed()) std::rethrow_exception(outcome.error());
}

QCoro::Task<void> AppVersionsNotifier::addVersion(AppVersionDraft draft) {
    const AppVersionDraft checked = checkedAppVersionDraft(std::move(draft));
    // The draft is captured by value, and the lambda lives in changeThenReload's frame as its
    // parameter, so it outlasts both awaits.
    co_await changeThenReload([checked](const AppVersionsRepository& repository) -> QCoro::Task<void> {
        // Compared with the backend's list as it stands now, not the one shown.
        requireNewerRelease(checked, co_await repository.fetchVersions());
        co_await repository.publishVersion(appVersionPublishBody(checked));
    });
}

QCoro::Task<void> AppVersionsNotifier::deleteVersion(QString id) {
    co_await changeThenReload(
        [id](const AppVersionsRepository& repository) -> QCoro::Task<void> { co_await repository.deleteVersion(id); });
}

void AppVersionsNotifier::publish(State next) {
    // next is moved only when duringBuild_ has not taken it.
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

const NotifierProvider<AppVersionsNotifier> appVersionsProvider;

}  // namespace tarvo
