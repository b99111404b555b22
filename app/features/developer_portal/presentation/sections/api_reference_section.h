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
// endpoint card per listed endpoint (list, create and cancel open at first). A chip or keystroke only
// shows and hides the cards, which keep what they show.
class ApiReferenceSection : public View {
    Q_OBJECT
public:
    explicit ApiReferenceSection(DocsPageContext context, QWidget* parent = nullptr);

    void setMethodFilter(const QString& method);
    QLineEdit* filterField() const { return filter_; }

private:
    QWidget* chips();
    QWidget* cards();
    // Shows the cards that pass the filter; the cards themselves stay, with their state.
    void applyFilter();

    DocsPageContext context_;
    RebuiltRegion* chips_;
    QWidget* cards_;
    QList<QWidget*> cardList_;
    QWidget* noMatch_;
    QLineEdit* filter_;
};

}  // namespace tarvo
