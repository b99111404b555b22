#pragma once

namespace tarvo {

// The desktop's wish for less motion (an accessibility setting). While no plug-in is available, AppMotion
// reads the toolkit's own effects switch instead. A change reaches open views as the toolkit's
// theme-change event, on which they ask again.
class MotionSettingsPlugin {
public:
    virtual ~MotionSettingsPlugin() = default;
    virtual bool isAvailable() const { return false; }
    virtual bool reducesMotion() const { return false; }
};

}  // namespace tarvo
