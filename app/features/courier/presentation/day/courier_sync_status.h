#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvo {

class RebuiltRegion;

// The green "all uploaded" chip, or "Syncing..." with a spinner while a pass runs.
class CourierSyncStatusChip : public View {
    Q_OBJECT
public:
    explicit CourierSyncStatusChip(bool syncing, QWidget* parent = nullptr);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool syncing_;
    QString text_;
};

// The top of the courier's workspace: the banner of an offline copy while the list shown is the
// device's copy, then what waits on the device: nothing before the first count, the chip when nothing
// waits, else the banner counting the queued actions with its open and sync-now buttons (sync-now off
// while a pass runs).
class CourierSyncStatusSlot : public ConsumerView {
    Q_OBJECT
public:
    CourierSyncStatusSlot(std::function<void()> onOpen, std::function<void()> onSync, QWidget* parent = nullptr);

    void setSyncing(bool syncing);
    bool isSyncing() const { return syncing_; }

protected:
    void retranslateUi() override { showCount(); }

private:
    void showCount();

    std::function<void()> onOpen_;
    std::function<void()> onSync_;
    bool syncing_ = false;
    std::optional<int> count_;
    RebuiltRegion* copy_;
    RebuiltRegion* count_region_;
};

}  // namespace tarvo
