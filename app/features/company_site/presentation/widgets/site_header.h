#pragma once

#include "framework/view/view.h"

namespace tarvo {

struct CompanySiteSettings;

// The head of the company site editor: "<name> site" and what the site is, then, when the settings carry
// the site's public address, that address with "Copy link" and "Open site" (only an http or https
// address opens).
class SiteHeader : public View {
    Q_OBJECT
public:
    explicit SiteHeader(const CompanySiteSettings& settings, QWidget* parent = nullptr);
};

}  // namespace tarvo
