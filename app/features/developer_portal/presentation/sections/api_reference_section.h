#pragma once

#include "features/developer_portal/data/models/partner_api_endpoint.h"
#include "features/developer_portal/presentation/docs_page_state.h"
#include "framework/view/view.h"

#include <QtCore/QList>

class QLineEdit;

namespace tarvo {

class RebuiltRegion;

// The endpoints that pass the method chip and the filter text, in catalogue order: the text, lower-cased,
// inside the path, canonical path, Arabic title, summary, description, Arabic description or scope.
QList<PartnerApiEndpoint> filteredEndpoints(const QList<PartnerApiEndpoint>& endpoints, const QString& methodFilter,
                                            const QString& query);

// The API reference: the title counting every endpoint, the method chips and the filter field, then one
// endpoint card per listed endpoint (list, create and cancel open at first). A chip or keystroke redraws
// only the chips and the cards.
class ApiReferenceSection : public View {
    Q_OBJECT
public:
    explicit ApiReferenceSection(DocsPageContext context, QWidget* parent = nullptr);

    void setMethodFilter(const QString& method);
    QLineEdit* filterField() const { return filter_; }

private:
    QWidget* chips();
    QWidget* cards();
    void redraw();

    DocsPageContext context_;
    RebuiltRegion* chips_;
    RebuiltRegion* cards_;
    QLineEdit* filter_;
};

}  // namespace tarvo
