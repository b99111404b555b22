#pragma once

#include <memory>

#include "core/models/brand_config.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

// The public front page at "/": the platform landing, or a tenant's landing when the public address
// has a tenant brand. Offers sign-in, tracking, the price calculator and the customer portal; every
// link replaces the current location.
class LandingPage : public ConsumerView {
    Q_OBJECT
public:
    explicit LandingPage(QWidget* parent = nullptr);

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void navigate(const QString& location);
    QWidget* buildAppBar(const std::optional<BrandConfig>& brand, const QString& brandName);

    QWidget* page_ = nullptr;
    int widthClass_ = -1;
    std::shared_ptr<bool> heroFloated_ = std::make_shared<bool>(false);  // the hero's float played
};

}  // namespace tarvo
