/*
 * Loads zlib at run time through LateBoundLibrary, calls a function bound by name, and checks that
 * a failed load or lookup throws a StateError whose text names what was missing.
 */
#include "core/utils/late_bound_library.h"

#include "core/utils/state_error.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

using namespace tarvo;

#if defined(Q_OS_LINUX)
TEST(LateBoundLibrary, BindsTheFunctionsItsHeaderDeclaresAndNamesWhatIsMissing) {
    LateBoundLibrary zlib("libz.so.1");
    // decltype takes the signature from zlib.h, so the pointer is called with the declared type.
    EXPECT_STREQ(zlib.function<decltype(::zlibVersion)>("zlibVersion")(), ZLIB_VERSION);

    const struct {
        const char* name;
        std::function<void()> bind;
        const char* named;
    } failures[] = {
        {"a library that is not there", [] { LateBoundLibrary("libtarvo-none.so.9"); }, "libtarvo-none.so.9"},
        {"a function the library lacks", [&] { zlib.function<decltype(::zlibVersion)>("zlibTarvoNone"); },
         "zlibTarvoNone"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        try {
            failure.bind();
            // Reached only if nothing was thrown; an exception of another type escapes the catch
            // and fails the test too.
            ADD_FAILURE() << "bound";
        } catch (const StateError& error) {
            EXPECT_NE(std::string(error.what()).find(failure.named), std::string::npos) << error.what();
        }
    }
}
#endif
