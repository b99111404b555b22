/*
 * Answers location queries from scripted state and notes what was asked, while streams get
 * positions only through pushPosition().
 */
#include "support/fake_location.h"

namespace tarvo {

QCoro::Task<bool> FakeLocation::isServiceEnabled() { co_return serviceEnabled_; }

QCoro::Task<LocationPermission> FakeLocation::checkPermission() { co_return permission_; }

QCoro::Task<LocationPermission> FakeLocation::requestPermission() {
    ++permissionRequests_;
    permission_ = granted_;
    co_return permission_;
}

QCoro::Task<std::optional<GeoPosition>> FakeLocation::currentPosition(std::chrono::milliseconds limit) {
    // Noted before the failure is thrown, so failed calls are listed too.
    currentPositionLimits_.append(limit);
    if (failure_) std::rethrow_exception(failure_);
    co_return current_;
}

int FakeLocation::startUpdates(std::function<void(const GeoPosition&)> onPosition,
                               std::chrono::milliseconds interval) {
    streamIntervals_.append(interval);
    // Ids count up and are not reused, so a late stop cannot end a newer stream.
    const int id = nextStreamId_++;
    streams_.insert(id, std::move(onPosition));
    return id;
}

void FakeLocation::pushPosition(const GeoPosition& position) {
    const auto streams = streams_;  // a listener may stop its stream while being told
    // If stream 1's listener stops stream 2, the copy still holds 2 and this check skips it.
    for (auto stream = streams.cbegin(); stream != streams.cend(); ++stream)
        if (streams_.contains(stream.key())) stream.value()(position);
}

}  // namespace tarvo
