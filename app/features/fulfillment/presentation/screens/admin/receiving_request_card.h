#pragma once

#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <functional>

namespace tarvo {

class AppStatusChip;
class ExpandableRow;
class RebuiltRegion;
class ThemedText;

// One open inbound request on the receiving page: its short id, the day it was asked and whether it
// waits or is being received; opened, a line per item with its product's name (or "منتج مش موجود"), the
// units expected and received and a receive button that stays disabled, then a note on how it closes.
class ReceivingRequestCard : public View {
    Q_OBJECT
public:
    explicit ReceivingRequestCard(std::function<void(const QString& requestId, bool expanded)> onToggled,
                                  QWidget* parent = nullptr);

    // `productNames` holds the name of each listed product by id.
    void setRequest(const FulfillmentInboundRequest& request, const QHash<QString, QString>& productNames, bool expanded);

protected:
    // The request's texts drawn again in the new language.
    void retranslateUi() override;

private:
    QWidget* drawItems() const;

    FulfillmentInboundRequest request_;
    QHash<QString, QString> productNames_;
    ExpandableRow* row_;
    ThemedText* title_;
    ThemedText* date_;
    AppStatusChip* status_;
    RebuiltRegion* items_;
};

}  // namespace tarvo
