/*
 * Builds the illustration for refused access as an artwork widget with a key.
 */
#include "features/auth/presentation/access_denied_illustration.h"

#include "core/widgets/placeholders/placeholder_artwork.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {
constexpr int accessDeniedIllustrationSide = 190;
}  // namespace

QWidget* accessDeniedIllustration() {
    // The artwork is created without a parent, so it belongs to the caller until a parent takes it
    // over.
    auto* artwork = withKey(new PlaceholderArtwork, u"access-denied-illustration"_s);
    artwork->showIllustration(u"assets/illustrations/32_Access_Denied_Insufficient_Permission.webp"_s,
                              accessDeniedIllustrationSide);
    return artwork;
}

}  // namespace tarvo
