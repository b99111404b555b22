#pragma once

#include "framework/state/notifier.h"

#include <QtCore/QString>
#include <memory>

namespace tarvo {

class PreferenceStore;

// The user's switch for workspace tabs, kept in the preference store. It answers false at once and
// takes the stored value from the event loop, unless the user has chosen meanwhile.
class WorkspaceTabsPreferenceNotifier : public Notifier<bool> {
public:
    static QString preferenceKey() { return u"tarvo.ui.workspace_tabs_enabled"_s; }

    WorkspaceTabsPreferenceNotifier();  // the process's store
    explicit WorkspaceTabsPreferenceNotifier(PreferenceStore& store);
    ~WorkspaceTabsPreferenceNotifier() override;

    // Takes effect at once; a failed write leaves the switch as set for this run.
    void setEnabled(bool enabled);

protected:
    bool build() override;

private:
    PreferenceStore& store_;
    bool userChose_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // the pending read must not outlive us
};

}  // namespace tarvo
