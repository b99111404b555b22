#pragma once

namespace tarvo {

// The endpoint catalogue as one JSON text, decoded at first use: examples are JSON values here and are
// pretty-printed when decoded. The webhook event names are a second, short JSON text.
extern const char partnerEndpointCatalogue[];
extern const char partnerWebhookEventCatalogue[];

}  // namespace tarvo
