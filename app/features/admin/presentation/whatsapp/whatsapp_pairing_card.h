#pragma once

#include "core/widgets/page_frame/app_section_card.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QBoxLayout;
class QLineEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// Linking by phone number: the number field and the button that asks for a pairing code, side by side
// from 620 pixels of card width, stacked below; then the code received, with a copy button.
class WhatsAppPairingCard : public AppSectionCard {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 620;

    // `request` gets the number as typed.
    WhatsAppPairingCard(std::function<void(const QString&)> request, std::function<void(const QString&)> copyCode,
                        QWidget* parent = nullptr);

    void show(bool requesting, const std::optional<QString>& code);
    QLineEdit* phoneField() const { return phone_; }
    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void request();

    std::function<void(const QString&)> request_;
    std::function<void(const QString&)> copyCode_;
    bool requesting_ = false;
    QLineEdit* phone_;
    AppButton* button_;
    QBoxLayout* fieldRow_;
    RebuiltRegion* code_;
};

}  // namespace tarvo
