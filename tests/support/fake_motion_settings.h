#pragma once

#include "framework/platform/motion_settings_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "support/fake_plugin.h"

#include <memory>

namespace tarvo {

// The desktop's motion setting, as a test sets it.
class FakeMotionSettings : public FakePlugin<MotionSettingsPlugin> {
public:
    bool reducesMotion() const override { return reduces; }
    bool reduces = false;
};

// Registers a fake motion setting for one test and puts the default back.
class ScopedMotionSettings {
public:
    explicit ScopedMotionSettings(bool reduces) : fake_(std::make_shared<FakeMotionSettings>()) {
        fake_->reduces = reduces;
        platformRegistrar().registerMotionSettings(fake_);
    }
    ~ScopedMotionSettings() { platformRegistrar().registerMotionSettings(nullptr); }
    ScopedMotionSettings(const ScopedMotionSettings&) = delete;
    ScopedMotionSettings& operator=(const ScopedMotionSettings&) = delete;

    FakeMotionSettings& fake() const { return *fake_; }

private:
    std::shared_ptr<FakeMotionSettings> fake_;
};

}  // namespace tarvo
