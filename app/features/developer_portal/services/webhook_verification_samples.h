#pragma once

#include <QtCore/QString>

namespace tarvo {

// The two signature verification helpers the webhooks section shows, each with English or Arabic
// comments, and the sample delivery body. They run as written: the tests load them in node and python3.
class WebhookVerificationSamples {
public:
    static QString nodeJs(bool english);
    static QString python(bool english);
    static QString samplePayload();
};

}  // namespace tarvo
