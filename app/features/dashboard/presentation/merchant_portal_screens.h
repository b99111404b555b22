#pragma once

namespace tarvo {

class ScreenRegistration;

// "/merchant-portal": the merchant's home.
extern const ScreenRegistration merchantPortalScreen;
// "/merchant/returns" and "/merchant/returns/:id": the merchant's returns and one return.
extern const ScreenRegistration merchantReturnsScreen;
extern const ScreenRegistration merchantReturnDetailScreen;

}  // namespace tarvo
