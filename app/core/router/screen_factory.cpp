#include "core/router/screen_factory.h"

#include "core/presentation/centered_message_view.h"
#include "core/presentation/pending_page.h"
#include "core/router/screen_request.h"

namespace tarvo {

QWidget* buildScreenPage(const ScreenRequest& request) {
    switch (request.screen) {
    case Screen::MissingCompanyIdMessage:
        return new CenteredMessageView({u"لا يوجد معرف شركة"_s, u"Company ID is missing"_s});
    default: return new PendingPage(request);
    }
}

}  // namespace tarvo
