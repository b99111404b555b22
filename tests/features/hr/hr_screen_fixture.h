#pragma once

#include "core/providers/app_timing_providers.h"
#include "core/widgets/camera/camera_photo_picker.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/hr/hr_json_rows.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "support/camera/fake_camera_picker.h"
#include "support/fake_location.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_time_zone.h"

#include <QtCore/QDateTime>
#include <memory>

namespace tarvo {

// An HR page over the fake backend: Cairo's clock at ten past nine on Saturday 1 March 2025, the fake
// platform with a position to give, a fake camera, and the given profile signed in (user "u1").
class HrScreenTest : public BranchScreenTest {
protected:
    ScopedTimeZone cairo{"Africa/Cairo"};
    QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(9, 10));
    ScopedFakePlatform platform;
    std::shared_ptr<FakeCameraPicker> camera = std::make_shared<FakeCameraPicker>();

    void SetUp() override {
        BranchScreenTest::SetUp();
        platform.location().setCurrentPosition(GeoPosition{.latitude = 30.0444, .longitude = 31.2357});
    }

    ProviderContainer& signInAs(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        more.push_back(clockProvider.overrideWithValue(std::function<QDateTime()>([this] { return now; })));
        more.push_back(cameraPhotoPickerProvider.overrideWithValue(std::shared_ptr<CameraPhotoPicker>(camera)));
        return BranchScreenTest::signInAs(std::move(profile), std::move(more));
    }
    ProviderContainer& signInEmployee() { return signInAs(branchUser(UserRole::employee)); }
    ProviderContainer& signInAdmin() { return signInAs(branchUser(UserRole::admin)); }

    int requestsTo(const char* method, const QString& path) const { return int(backend.requestsTo(method, path).size()); }
};

}  // namespace tarvo
