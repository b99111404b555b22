#pragma once

namespace tarvo {

// The outcome of one replay pass over the offline queue.
struct SyncResult {
    int synced = 0;     // sent and removed in this pass
    int failed = 0;     // failed in this pass, each marked failed in the queue
    int remaining = 0;  // the user's actions still queued when the pass ended
    bool offline = false;  // the device reported no connection, so the pass sent nothing

    bool operator==(const SyncResult&) const = default;
};

}  // namespace tarvo
