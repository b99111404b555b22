#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>

class QStackedLayout;

namespace tarvo {

class StartupStatusApp;

struct StartupGateOptions {
    // Restores the signed-in session; the stored token's by default.
    std::function<QCoro::Task<void>()> restore;
    std::chrono::milliseconds limit = std::chrono::seconds(10);
    // The program's own gate: the restore (whose secure-store read and replies run on the event loop) and
    // the root application (long to build) wait until the status screen has been drawn in the shown
    // window, so the first frame comes without them.
    bool afterFirstFrame = false;
};

// Restores the session before the application opens: shows the start-up status screen while it runs
// and after it failed (with Retry), then the root application `makeRoot` builds, for good. A restore
// that outlives its limit keeps running; only the newest attempt decides what is shown.
class StartupGate : public ConsumerView {
    Q_OBJECT
public:
    enum class Phase { restoring, failed, ready };

    explicit StartupGate(std::function<QWidget*()> makeRoot, StartupGateOptions options = {},
                         QWidget* parent = nullptr);

    Phase phase() const { return phase_; }
    StartupStatusApp* statusScreen() const { return status_; }
    QWidget* rootApplication() const { return root_; }
    void retry();

signals:
    void firstFrameDrawn();

protected:
    bool event(QEvent* event) override;  // the title goes to the window this view is placed in

private:
    void initializeServices();
    QCoro::Task<void> follow(QCoro::Task<void> restore, quint64 attempt);
    void enter(Phase phase);
    void showStatusTitle();
    // The remembered brand in the appearance the user chose.
    void applyStatusTheme();

    std::function<QWidget*()> makeRoot_;
    StartupGateOptions options_;
    QStackedLayout* stack_;
    StartupStatusApp* status_ = nullptr;
    QWidget* root_ = nullptr;
    Phase phase_ = Phase::restoring;
    quint64 attempt_ = 0;
    bool themed_ = false;   // the status theme was applied once
    bool painted_ = false;  // in the shown window
};

}  // namespace tarvo
