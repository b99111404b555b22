#pragma once

#include "core/utils/json.h"
#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ThemedText;

// One linked store: its state, last pull, connection facts with a test (WooCommerce and Shopify only)
// and a pull button. The test's flag and last result belong to this card alone; a failed test is
// dropped silently and leaves the earlier facts.
class EcommerceIntegrationCard : public View {
    Q_OBJECT
public:
    using Validate = std::function<QCoro::Task<Json>(EcommerceIntegration)>;

    EcommerceIntegrationCard(EcommerceIntegration store, Validate validate,
                             std::function<void(const EcommerceIntegration&)> onSync, QWidget* parent = nullptr);

    void setBusy(bool busy);
    // Tests the link and keeps what the backend answered.
    QCoro::Task<> runValidation();
    bool isTesting() const { return testing_; }

protected:
    void retranslateUi() override;

private:
    bool hasTest() const;
    void showFacts();
    void enableButtons();

    EcommerceIntegration store_;
    Validate validate_;
    std::optional<Json> lastTest_;
    bool busy_ = false;
    bool testing_ = false;
    ThemedText* pullLine_;
    RebuiltRegion* facts_;
    AppButton* test_ = nullptr;
    AppButton* sync_;
};

}  // namespace tarvo
