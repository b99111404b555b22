#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"
#include "framework/view/view.h"

namespace tarvo {

class RebuiltRegion;

// The webhooks section: the delivery headers, the signature rule with its 300-second window, the
// verification helper in Node.js or Python (its comments follow the language), the nine events and the
// sample body. A tab redraws only the helper.
class WebhooksSection : public View {
    Q_OBJECT
public:
    explicit WebhooksSection(DocsPageContext context, QWidget* parent = nullptr);
    void selectTab(int index);

    // The four steps of the signature rule, in the interface language.
    static QString signatureSteps(bool english);

private:
    QWidget* helper();

    DocsPageContext context_;
    RebuiltRegion* helper_;
};

}  // namespace tarvo
