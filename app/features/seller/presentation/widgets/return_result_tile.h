#pragma once

#include "features/seller/data/models/seller_return_result.h"
#include "framework/view/view.h"

class QPaintEvent;

namespace tarvo {

class ThemedText;
class TintedIconView;

// The outcome's icon, colour and title: back in stock, already received, not a return, number not
// found, or the server's reason for anything else ("Not recorded" without one).
struct ReturnOutcomeLook {
    QString icon;
    quint32 colour;
    QString title;
};
ReturnOutcomeLook returnOutcomeLook(const SellerReturnResult& result);
// The order's waybill (the code when no order came back), then its customer and governorate.
QString returnResultSubtitle(const SellerReturnResult& result);

// One result line of the returns page, a row of a lazy list.
class ReturnResultTile : public View {
    Q_OBJECT
public:
    explicit ReturnResultTile(QWidget* parent = nullptr);

    void setResult(const SellerReturnResult& result);

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent* event) override;

private:
    SellerReturnResult result_;
    TintedIconView* icon_;
    ThemedText* title_;
    ThemedText* subtitle_;
};

}  // namespace tarvo
