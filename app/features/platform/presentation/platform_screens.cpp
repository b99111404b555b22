#include "features/platform/presentation/platform_screens.h"

#include "core/presentation/centered_message_view.h"
#include "core/router/screen_registration.h"

namespace tarvo {

const ScreenRegistration missingCompanyIdMessage = ScreenRegistration::built(
    u"MissingCompanyIdMessage"_s,
    [] { return new CenteredMessageView(u"لا يوجد معرف شركة"_s, u"Company ID is missing"_s); });

}  // namespace tarvo
