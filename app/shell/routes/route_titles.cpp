/*
 * Gives the wallet page its title pair from the signed-in profile, with separate wording for a
 * merchant.
 */
#include "core/router/route_titles.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

const Provider<TitlePair> walletTitleProvider([](Ref& ref) {
    const AsyncValue<std::optional<UserProfile>>& profile = ref.watch(userProfileProvider);
    // Without a loaded profile the general title stands, until the watch runs this again.
    if (profile.hasValue() && profile.value() && profile.value()->role == UserRole::merchant)
        return TitlePair{u"فلوسي"_s, u"My money"_s};
    return TitlePair{u"محفظتي"_s, u"My Wallet"_s};
});

}  // namespace tarvo
