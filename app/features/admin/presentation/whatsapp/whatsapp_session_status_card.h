#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_kind.h"

#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class AppStatusChip;
class RebuiltRegion;
class ThemedText;
struct WhatsAppSessionState;

// The session's state: the badge, the bot or company line, the linked number, the last update, the
// wait for the scan, and one button: disconnect while connected, else connect with a QR.
class WhatsAppSessionStatusCard : public AppSectionCard {
    Q_OBJECT
public:
    WhatsAppSessionStatusCard(std::function<void()> connect, std::function<void()> disconnect, QWidget* parent = nullptr);

    void show(const WhatsAppSessionState& state, const std::optional<QString>& companyName);

private:
    QString status_;
    std::function<std::optional<QString>()> subtitleText_ = [] { return std::optional<QString>(); };
    std::function<void()> connectAction_;
    std::function<void()> disconnectAction_;
    AppStatusChip* badge_;
    ThemedText* subtitle_;
    RebuiltRegion* lines_;
    AppButton* connect_;
    AppButton* disconnect_;
};

// The badge of a session status: "متصل" (success), "جاري الاتصال" (warning), else "غير متصل" (neutral).
QString whatsAppStatusBadgeLabel(const QString& status);
AppStatusKind whatsAppStatusBadgeKind(const QString& status);

}  // namespace tarvo
