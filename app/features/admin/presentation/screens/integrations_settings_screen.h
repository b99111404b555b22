#pragma once

#include "framework/state/consumer_view.h"

class QTabBar;
class QVBoxLayout;

namespace tarvo {

// The partner API page ("/admin/integrations"): API keys, webhooks with their delivery log, the partner
// request log and the integration guide, on four tabs, the keys first. Only the tab shown lives:
// choosing another one discards it with its state and its lists, and showing it again builds it afresh
// and reads its lists again.
class IntegrationsSettingsScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int keysTab = 0;
    static constexpr int webhooksTab = 1;
    static constexpr int logsTab = 2;
    static constexpr int guideTab = 3;

    explicit IntegrationsSettingsScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    // The tab on show.
    QWidget* shownTab() const { return shown_; }

protected:
    void retranslateUi() override;

private:
    void showTab(int index);

    QTabBar* tabs_;
    QVBoxLayout* pages_;
    QWidget* shown_ = nullptr;
};

}  // namespace tarvo
