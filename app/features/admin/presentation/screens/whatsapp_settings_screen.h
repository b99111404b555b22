#pragma once

#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <memory>
#include <optional>

class QStackedWidget;

namespace tarvo {

class AppIconButton;
class AppPageBody;
class RebuiltRegion;

// What the page times its session by; the defaults are the real limits and timers.
struct WhatsAppSettingsOptions {
    WhatsAppSessionTiming timing;
    std::function<QCoro::Task<>(std::chrono::milliseconds)> pause;
};

// "/admin/whatsapp-settings": the company's WhatsApp link and everything sent through it. While the
// company loads the page waits; without one it says so. Once the company is known, and again whenever
// it changes, the page shows its settings and asks the gateway for the session's status.
class WhatsAppSettingsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit WhatsAppSettingsScreen(WhatsAppSettingsOptions options = {}, QWidget* parent = nullptr);

    WhatsAppGatewaySession* session() const { return session_; }

private:
    void showCompany(const AsyncValue<std::optional<ShippingCompany>>& company);

    std::shared_ptr<std::optional<ShippingCompany>> company_;
    std::optional<QString> lastCompanyId_;
    WhatsAppGatewaySession* session_;
    AppIconButton* refresh_;
    QStackedWidget* pages_;
    RebuiltRegion* body_;
};

}  // namespace tarvo
