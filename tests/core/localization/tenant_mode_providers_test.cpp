/*
 * Checks that sellerModeProvider and lineHaulModeProvider mirror the process-wide switches of
 * BusinessTerms and LineHaul inside a ProviderContainer. Both go through the same tests by way of
 * a table of set, read and watch functions. The switches outlive the containers, so the tests also
 * cover what happens when one changes after a container has ended.
 */
#include "core/localization/business_terms.h"
#include "core/localization/line_haul.h"
#include "core/localization/line_haul_mode_notifier.h"
#include "core/localization/seller_mode_notifier.h"
#include "framework/state/provider_container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

class TenantModeProvidersTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        BusinessTerms::setSeller(false);
        LineHaul::set(false);
    }
};

struct Mirror {
    const char* name;
    std::function<void(bool)> set;
    std::function<bool(ProviderContainer&)> read;
    std::function<ProviderSubscription(ProviderContainer&, std::vector<bool>&)> watch;
};

const Mirror kMirrors[] = {
    {"seller mode", &BusinessTerms::setSeller,
     [](ProviderContainer& c) { return c.read(sellerModeProvider); },
     [](ProviderContainer& c, std::vector<bool>& seen) {
         return c.watch(sellerModeProvider, [&seen](bool value) { seen.push_back(value); });
     }},
    {"line haul", &LineHaul::set, [](ProviderContainer& c) { return c.read(lineHaulModeProvider); },
     [](ProviderContainer& c, std::vector<bool>& seen) {
         return c.watch(lineHaulModeProvider, [&seen](bool value) { seen.push_back(value); });
     }},
};

}  // namespace

TEST_F(TenantModeProvidersTest, EachProviderStartsFromItsSwitchAndFollowsEveryChange) {
    for (const auto& mirror : kMirrors) {
        SCOPED_TRACE(mirror.name);
        mirror.set(true);
        ProviderContainer container;
        std::vector<bool> seen;
        const auto subscription = mirror.watch(container, seen);
        // The switch is already on, so the watcher first hears true. The first false is a change,
        // the second repeats it and stays silent, and the last true is a change again, which gives
        // true, false, true.
        for (bool value : {false, false, true}) mirror.set(value);
        EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
        EXPECT_TRUE(mirror.read(container));
        mirror.set(false);
    }
}

TEST_F(TenantModeProvidersTest, ASwitchChangeAfterTheContainerEndedReachesNoOne) {
    for (const auto& mirror : kMirrors) {
        SCOPED_TRACE(mirror.name);
        {
            ProviderContainer container;
            // Reading makes the container set up the provider, so that its end has something to
            // disconnect.
            EXPECT_FALSE(mirror.read(container));
        }
        mirror.set(true);  // would reach a destroyed notifier if it were still connected
        ProviderContainer next;
        EXPECT_TRUE(mirror.read(next));
        mirror.set(false);
    }
}
