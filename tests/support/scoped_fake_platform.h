/*
 * Ties the registration of the fake plug-ins to an object's lifetime and lends each fake to the
 * test that sets it up or inspects it.
 */
#pragma once

#include "support/qt_printers.h"

#include <memory>

namespace tarvo {

// Declared only: a test that calls into a fake includes that fake's own header as well.
class FakeAppLinks;
class FakeAudio;
class FakeConnectivity;
class FakeFileSelection;
class FakeSecureStorage;
class FakeLocation;
class FakePrinting;
class FakeLinkOpener;

// Registers a fresh fake of every plug-in into platformRegistrar(), in the host's order, and puts the
// registrar back to its defaults when it goes.
class ScopedFakePlatform {
public:
    ScopedFakePlatform();
    ~ScopedFakePlatform();
    // A copy's destructor would reset the registrar while the first object still counted on its
    // fakes.
    ScopedFakePlatform(const ScopedFakePlatform&) = delete;
    ScopedFakePlatform& operator=(const ScopedFakePlatform&) = delete;

    // The accessors lend the very objects that were registered, so a reference must not be kept
    // past their last owner.
    FakeAppLinks& appLinks() const { return *appLinks_; }
    FakeAudio& audio() const { return *audio_; }
    FakeConnectivity& connectivity() const { return *connectivity_; }
    FakeFileSelection& fileSelection() const { return *fileSelection_; }
    FakeSecureStorage& secureStorage() const { return *secureStorage_; }
    FakeLocation& location() const { return *location_; }
    FakePrinting& printing() const { return *printing_; }
    FakeLinkOpener& linkOpener() const { return *linkOpener_; }

private:
    std::shared_ptr<FakeAppLinks> appLinks_;
    std::shared_ptr<FakeAudio> audio_;
    std::shared_ptr<FakeConnectivity> connectivity_;
    std::shared_ptr<FakeFileSelection> fileSelection_;
    std::shared_ptr<FakeSecureStorage> secureStorage_;
    std::shared_ptr<FakeLocation> location_;
    std::shared_ptr<FakePrinting> printing_;
    std::shared_ptr<FakeLinkOpener> linkOpener_;
};

}  // namespace tarvo
