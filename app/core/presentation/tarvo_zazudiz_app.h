#pragma once

#include "core/models/brand_config.h"
#include "framework/state/consumer_view.h"

#include <memory>
#include <optional>

namespace tarvo {

class AppRouter;
class RouterPageHost;

// The root application: the router's pages under the update check, themed with the brand in force in
// the user's appearance, titled after the signed-in company or the product, and re-labelled whenever the
// language, the seller wording, the country or the currency changes. Opens the first location ("/") itself.
class TarvoZazudizApp : public ConsumerView {
    Q_OBJECT
public:
    explicit TarvoZazudizApp(QWidget* parent = nullptr);
    ~TarvoZazudizApp() override;

    AppRouter& router() const { return *router_; }
    // The window title, first that is not empty: the brand's application name, the product's name
    // while nobody is signed in, else "Control Panel".
    static QString applicationTitle(const std::optional<BrandConfig>& brand, bool signedIn, bool english);

protected:
    void retranslateUi() override;
    bool event(QEvent* event) override;  // the title goes to the window this view is placed in

private:
    void reportLocationsWhenAsked();
    // The brand in force in the light, dark or system appearance the user chose.
    void applyTheme();

    std::shared_ptr<AppRouter> router_;
    RouterPageHost* pageHost_;
    std::optional<BrandConfig> brand_;
    bool signedIn_ = false;
};

}  // namespace tarvo
