#pragma once

#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "framework/view/view.h"

namespace tarvo {

class AppStatusChip;
class ThemedText;

// One inbound request of the merchant's list: its short id with its status chip, when it was asked, the
// expected day when there is one and the number of lines when it carries them. Made once and bound by
// setRequest, as the lazy list re-uses it.
class MerchantInboundCard : public View {
    Q_OBJECT
public:
    explicit MerchantInboundCard(QWidget* parent = nullptr);

    void setRequest(const FulfillmentInboundRequest& request);

protected:
    // The request's texts drawn again in the new language.
    void retranslateUi() override;

private:
    FulfillmentInboundRequest request_;
    ThemedText* title_;
    AppStatusChip* status_;
    ThemedText* requestedOn_;
    ThemedText* expectedOn_;
    ThemedText* lines_;
};

}  // namespace tarvo
