#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;
class AppStatusChip;
class RebuiltRegion;
class ThemedText;

// What a courier card asks its page to do for the courier it shows.
struct FleetCardActions {
    std::function<void(const Json& courier)> edit;
    std::function<void(const Json& courier, AppButton* button)> enable;
};

// One courier on the courier page: avatar with its online dot, name and status, phone, the badges of its
// cash, load, counts and commissions, a red border and "فعل الحساب" when disabled, a warning when over the
// cash limit or capacity, and the edit button (a tap on the card opens the same settings). Made once and
// bound to a courier by setCourier, as the lazy list re-uses it.
class CourierCard : public View {
    Q_OBJECT
public:
    explicit CourierCard(FleetCardActions actions, QWidget* parent = nullptr);

    void setCourier(const Json& courier);
    const Json& courier() const { return courier_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslateUi() override;

private:
    FleetCardActions actions_;
    Json courier_;
    bool disabled_ = false;
    bool online_ = false;
    QString letter_;
    QWidget* avatar_;
    ThemedText* name_;
    AppStatusChip* status_;
    ThemedText* phone_;
    RebuiltRegion* badges_;
    AppButton* enable_;
    QWidget* warning_;
};

}  // namespace tarvo
