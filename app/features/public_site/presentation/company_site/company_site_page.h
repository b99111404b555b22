#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

// The tenant's public site in place of the platform landing on a tenant's host: a page-shaped
// placeholder while it loads, the failure with "Try again", "not available" when the backend has no
// site for the host, else the site.
class CompanySitePage : public ConsumerView {
    Q_OBJECT
public:
    explicit CompanySitePage(QWidget* parent = nullptr);
};

}  // namespace tarvo
