#pragma once

#include "framework/state/notifier_provider.h"

namespace tarvo {

// The lab switch of the new first screen, for the whole process: it starts as read at start and each
// change is written through to the device's store (a failed write keeps the change for this run).
class LabTodayHomeController : public Notifier<bool> {
public:
    void setEnabled(bool enabled);

protected:
    bool build() override;
};
extern const NotifierProvider<LabTodayHomeController> labTodayHomeProvider;

}  // namespace tarvo
