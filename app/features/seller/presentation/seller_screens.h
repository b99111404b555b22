#pragma once

namespace tarvo {

class ScreenRegistration;

// "/carriers/handover": handing orders to a carrier, on the query's "carrier" and in pick mode for
// "pick=1".
extern const ScreenRegistration carrierHandoverScreen;

}  // namespace tarvo
