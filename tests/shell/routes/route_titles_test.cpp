/*
 * Checks that the wallet title follows the user's role once the profile has arrived, and shows a
 * default before that. A gate holds the overridden profile provider, so each case can look at the
 * title while loading and again after the gate opens.
 */
#include "core/router/route_titles.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider_container.h"
#include "support/gate.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

struct WalletCase {
    const char* name;
    std::optional<UserRole> role;  // none: nobody is signed in
    QString ar;
    QString en;
};

TEST(WalletTitle, FollowsTheProfileOnceItHasLoaded) {
    const WalletCase cases[] = {
        {"merchant", UserRole::merchant, u"فلوسي"_s, u"My money"_s},
        {"courier", UserRole::courier, u"محفظتي"_s, u"My Wallet"_s},
        {"signed out", std::nullopt, u"محفظتي"_s, u"My Wallet"_s},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Gate loaded;
        // The override refers to the gate, which is declared first so that it outlives the
        // container.
        ProviderContainer container({userProfileProvider.overrideWith(
            [&loaded, role = c.role](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
                co_await loaded;
                if (!role) co_return std::nullopt;
                co_return UserProfile{.id = u"u1"_s, .fullName = u"Sara"_s, .role = *role};
            })});
        std::vector<TitlePair> seen;
        auto subscription = container.watch(walletTitleProvider, [&](const TitlePair& t) { seen.push_back(t); });
        // The subscription reports the current title at once, while the gate is still closed.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.back().en, u"My Wallet"_s);  // while the profile loads
        loaded.open();
        // Waits on the profile and not on a second title, because for a courier or a signed-out
        // user the final title equals the loading one.
        ASSERT_TRUE(waitUntil([&] { return !container.read(userProfileProvider).isLoading(); }));
        EXPECT_EQ(container.read(walletTitleProvider).ar, c.ar);
        EXPECT_EQ(container.read(walletTitleProvider).en, c.en);
    }
}

}  // namespace
