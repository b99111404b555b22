#pragma once

namespace tarvo {

struct AppPage;

// The staff's live map of couriers.
extern const AppPage courierMapPage;

}  // namespace tarvo
