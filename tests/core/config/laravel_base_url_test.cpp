/*
 * Checks that an environment variable replaces the base address compiled into the build, and that
 * an empty one leaves the compiled address in force.
 */
#include "core/config/backend_mode_config.h"
#include "tarvo_build_settings.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>

using namespace tarvo;

namespace {

// Sets the variable for one scope and puts back what was there.
class ScopedEnvironment {
public:
    // The old state is read in the initializer list, before the body overwrites it. hadValue_ is
    // kept apart because qgetenv gives an empty array for an unset variable and for an empty one
    // alike.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (hadValue_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }

private:
    // Held as a bare pointer, so the name must outlive this object, as a literal does.
    const char* name_;
    bool hadValue_;
    QByteArray previous_;
};

}  // namespace

TEST(BackendModeConfig, TheBaseAddressFollowsTheEnvironmentOverrideWhenOneIsSet) {
    {
        ScopedEnvironment local("TARVO_LARAVEL_BASE_URL", "http://127.0.0.1:9");
        EXPECT_EQ(BackendModeConfig::laravelBaseUrl(), u"http://127.0.0.1:9");
        EXPECT_NO_THROW(BackendModeConfig::assertValid());
    }
    {
        ScopedEnvironment empty("TARVO_LARAVEL_BASE_URL", "");
        EXPECT_EQ(BackendModeConfig::laravelBaseUrl(), QString::fromUtf8(build::laravelBaseUrl));
    }
}
