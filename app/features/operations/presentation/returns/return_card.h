#pragma once

#include "core/utils/json.h"
#include "core/widgets/page_frame/app_section_card.h"

#include <functional>

namespace tarvo {

class AppButton;

// One return of the returns screen: its waybills and stage, the customer, merchant, courier, reason,
// condition and fee, a print button for everyone and, for those who may manage returns, an inspect
// button until it is back with its merchant. Keys end in the return's id.
class ReturnCard : public AppSectionCard {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(ReturnCard*)> print;
        std::function<void(ReturnCard*)> inspect;  // none: no inspect button
    };
    ReturnCard(Json record, bool mayManage, Actions actions, QWidget* parent = nullptr);

    const Json& record() const { return record_; }
    AppButton* printButton() const { return print_; }
    AppButton* inspectButton() const { return inspect_; }

private:
    Json record_;
    AppButton* print_;
    AppButton* inspect_ = nullptr;
};

}  // namespace tarvo
