#pragma once

#include <QtCore/QString>

namespace tarvo {

// The description the platform shows for the application in its task switcher or task bar, apart from
// any window's title. Not one of the host's native plug-ins: while none is registered the label is only
// kept, since no platform here shows one.
class AppSwitcherPlugin {
public:
    virtual ~AppSwitcherPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual void setDescription(const QString& description) { description_ = description; }
    virtual QString description() const { return description_; }

private:
    QString description_;
};

}  // namespace tarvo
