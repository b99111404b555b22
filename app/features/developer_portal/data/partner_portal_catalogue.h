#pragma once

namespace tarvo {

// The endpoint catalogue as one JSON text, decoded at first use; an endpoint's path is its canonical
// path less the partner prefix; examples are JSON values here and are
// pretty-printed when decoded. The webhook event names are a second, short JSON text.
extern const char partnerEndpointCatalogue[];
extern const char partnerWebhookEventCatalogue[];

}  // namespace tarvo
