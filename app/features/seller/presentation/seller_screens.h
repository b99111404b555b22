#pragma once

namespace tarvo {

class ScreenRegistration;

// "/carriers": the carriers overview.
extern const ScreenRegistration carriersScreen;
// "/carriers/handover": handing orders to a carrier, on the query's "carrier" and in pick mode for
// "pick=1".
extern const ScreenRegistration carrierHandoverScreen;
// "/carriers/returns": receiving returns back from carriers.
extern const ScreenRegistration carrierReturnsScreen;

}  // namespace tarvo
