#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"
#include "framework/view/view.h"

namespace tarvo {

class RebuiltRegion;

// The quick start: six steps and the create-shipment sample in four languages chosen by tabs; a tab
// redraws only the sample.
class QuickStartSection : public View {
    Q_OBJECT
public:
    explicit QuickStartSection(DocsPageContext context, QWidget* parent = nullptr);
    void selectTab(int index);

    // The international create body of the fourth tab.
    static QString internationalPayload();

private:
    QWidget* sample();

    DocsPageContext context_;
    RebuiltRegion* sample_;
};

}  // namespace tarvo
