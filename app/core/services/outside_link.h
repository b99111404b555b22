#pragma once

class QUrl;

namespace tarvo {

// Whether an address may be handed to another program: http, https, tel and mailto only (the WhatsApp
// click-to-chat address is https).
bool isAllowedOutsideLink(const QUrl& url);

// Opens an allowed address through the platform's link opener; false when it is refused, unreadable or
// nothing opened it.
bool openOutsideLink(const QUrl& url);

}  // namespace tarvo
