/*
 * Fixes the edition at compile time from the build setting and derives the release name from it.
 */
#include "core/config/app_environment.h"

#include "tarvo_build_settings.h"

namespace tarvo {

namespace {
// An unknown name fails the assertion below, so variant() can dereference this without a check.
constexpr std::optional<AppVariant> builtVariant = appVariantFromName(build::buildVariant);
static_assert(builtVariant.has_value(),
              "TARVO_BUILD_VARIANT must be one of full, admin, merchant, customer, courier, employee");
}  // namespace

AppVariant AppEnvironment::variant() { return *builtVariant; }

QString AppEnvironment::releaseVariant() { return releaseName(variant()); }

QString AppEnvironment::appName() { return u"ترفو"_s; }

}  // namespace tarvo
