#pragma once

#include "core/widgets/page_frame/app_section_card.h"

#include <functional>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// The QR to scan while the session is connecting: a spinner until a payload arrives, then the QR (a new
// view for every new payload) with the steps to link the phone, and a refresh button that always works.
class WhatsAppQrCard : public AppSectionCard {
    Q_OBJECT
public:
    explicit WhatsAppQrCard(std::function<void()> refresh, QWidget* parent = nullptr);

    void show(const std::optional<QString>& payload);

private:
    QString shownPayload_;
    bool shown_ = false;
    RebuiltRegion* body_;
};

}  // namespace tarvo
