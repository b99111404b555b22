#pragma once

#include "core/utils/json.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

class QLabel;

namespace tarvo {

class AppButton;
class TintedIconView;

// Whether the company's WhatsApp is connected (a status still loading or that failed counts as not),
// with the way to connect it while it is not; the status is read again once that page is closed.
class WhatsAppStatusCard : public ConsumerView {
    Q_OBJECT
public:
    explicit WhatsAppStatusCard(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void showStatus(const AsyncValue<Json>& status);
    void connectWhatsApp();

    bool watching_ = false;
    bool loading_ = true;
    bool connected_ = false;
    TintedIconView* mark_;
    QLabel* text_;
    AppButton* connect_;
};

}  // namespace tarvo
