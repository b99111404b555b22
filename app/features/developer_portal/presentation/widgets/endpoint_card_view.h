#pragma once

#include "features/developer_portal/data/models/partner_api_endpoint.h"
#include "framework/view/view.h"

namespace tarvo {

class ExpandableRow;
class RebuiltRegion;

// The colour of an HTTP method: POST blue, GET teal, DELETE red, PUT and PATCH amber, any other grey.
quint32 methodColor(const QString& method);

// One endpoint of the partner API as a card that opens and closes by its head (method, path with its
// copy button, summary, scope); open (its body is made at the first opening), it shows the note, description, parameters, request sample, one
// response sample per status chosen by chips, and the cURL copy button. It keeps its state while shown.
class EndpointCardView : public View {
    Q_OBJECT
public:
    EndpointCardView(PartnerApiEndpoint endpoint, bool initiallyExpanded, QWidget* parent = nullptr);

    const PartnerApiEndpoint& endpoint() const { return endpoint_; }
    bool isExpanded() const;
    const QString& selectedResponseCode() const { return selectedResponseCode_; }
    void selectResponse(const QString& status);

private:
    QWidget* head();
    QWidget* body();
    QWidget* parameterTable();
    QWidget* responseChips();

    PartnerApiEndpoint endpoint_;
    QString selectedResponseCode_;
    ExpandableRow* row_;
    RebuiltRegion* responses_ = nullptr;
};

}  // namespace tarvo
