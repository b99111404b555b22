/*
 * Makes one fake for each plug-in and hands them to the registrar, whose registrations are cleared
 * before and after.
 */
#include "support/scoped_fake_platform.h"

#include "framework/platform/platform_registrar.h"
#include "support/fake_app_links.h"
#include "support/fake_audio.h"
#include "support/fake_connectivity.h"
#include "support/fake_file_selection.h"
#include "support/fake_link_opener.h"
#include "support/fake_location.h"
#include "support/fake_printing.h"
#include "support/fake_secure_storage.h"

namespace tarvo {

ScopedFakePlatform::ScopedFakePlatform()
    : appLinks_(std::make_shared<FakeAppLinks>()),
      audio_(std::make_shared<FakeAudio>()),
      connectivity_(std::make_shared<FakeConnectivity>()),
      fileSelection_(std::make_shared<FakeFileSelection>()),
      secureStorage_(std::make_shared<FakeSecureStorage>()),
      location_(std::make_shared<FakeLocation>()),
      printing_(std::make_shared<FakePrinting>()),
      linkOpener_(std::make_shared<FakeLinkOpener>()) {
    PlatformRegistrar& registrar = platformRegistrar();
    // Whatever was registered earlier goes first, so the fakes are laid over the defaults.
    registrar.reset();
    registrar.registerAppLinks(appLinks_);
    registrar.registerAudio(audio_);
    registrar.registerConnectivity(connectivity_);
    registrar.registerFileSelection(fileSelection_);
    registrar.registerSecureStorage(secureStorage_);
    registrar.registerLocation(location_);
    registrar.registerPrinting(printing_);
    registrar.registerLinkOpener(linkOpener_);
}

// The body runs before the members are destroyed, so the registrar is reset while this object
// still holds the fakes. It goes back to the defaults, not to an enclosing instance's fakes, so
// two instances must not overlap.
ScopedFakePlatform::~ScopedFakePlatform() { platformRegistrar().reset(); }

}  // namespace tarvo
