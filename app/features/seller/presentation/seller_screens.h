#pragma once

namespace tarvo {

class ScreenRegistration;

// "/carriers": the carriers overview.
extern const ScreenRegistration carriersScreen;
// "/carriers/handover": handing orders to a carrier, on the query's "carrier" and in pick mode for
// "pick=1".
extern const ScreenRegistration carrierHandoverScreen;
// "/carriers/statement": settling a carrier's statement sheet, on the query's "carrier".
extern const ScreenRegistration carrierStatementScreen;
// "/carriers/returns": receiving returns back from carriers.
extern const ScreenRegistration carrierReturnsScreen;

}  // namespace tarvo
