#pragma once

#include "core/models/brand_config.h"
#include "core/models/shipping_company.h"
#include "framework/state/consumer_view.h"

#include <memory>
#include <optional>

namespace tarvo {

class AppRouter;
class RouterPageHost;

// The root application: the router's pages under the update check, themed with the brand in force in
// the user's appearance, drawn at the display scale in force, titled after the signed-in company or the
// product, and re-labelled whenever the language, the seller wording, the country or the currency
// changes. It holds the window's shortcuts and opens the first location ("/") itself.
class TarvoZazudizApp : public ConsumerView {
    Q_OBJECT
public:
    explicit TarvoZazudizApp(QWidget* parent = nullptr);
    ~TarvoZazudizApp() override;

    AppRouter& router() const { return *router_; }
    // The window title, first that is not empty: the signed-in company's name, the brand's application
    // name, the product's name while nobody is signed in, else "Control Panel".
    static QString applicationTitle(const std::optional<ShippingCompany>& company,
                                    const std::optional<BrandConfig>& brand, bool signedIn, bool english);

protected:
    void retranslateUi() override;
    bool event(QEvent* event) override;  // the title goes to the window this view is placed in
    void resizeEvent(QResizeEvent* event) override;

private:
    void reportLocationsWhenAsked();
    // The brand in force in the light, dark or system appearance the user chose.
    void applyTheme();
    // The chosen display scale and the window's size give the scale the interface is drawn at.
    void applyDisplayScale();

    std::shared_ptr<AppRouter> router_;
    RouterPageHost* pageHost_;
    std::optional<BrandConfig> brand_;
    std::optional<ShippingCompany> company_;
    bool signedIn_ = false;
};

}  // namespace tarvo
