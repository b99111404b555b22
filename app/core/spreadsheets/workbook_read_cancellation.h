#pragma once

#include <atomic>
#include <stdexcept>

namespace tarvo {

// Lets the thread that asked for a workbook read stop it while it runs on another thread: the reader
// looks at it as it goes and gives up with WorkbookReadCancelled.
class WorkbookReadCancellation {
public:
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
};

// A workbook read that was cancelled before it ended; not a fault of the file.
class WorkbookReadCancelled : public std::runtime_error {
public:
    WorkbookReadCancelled();
    ~WorkbookReadCancelled() override;
};

}  // namespace tarvo
