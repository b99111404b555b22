#pragma once

#include "core/models/brand_config.h"
#include "core/models/shipping_company.h"
#include "core/widgets/brand/logo_square.h"
#include "framework/state/consumer_view.h"

#include <optional>

namespace tarvo {

class ImageFetcher;
struct AppThemeData;

// What the signed-in tenant's mark shows: the company's logo (else the brand's), else its initials in
// the brand colour made readable on the surface.
LogoSquare::Look tenantMarkLook(const std::optional<ShippingCompany>& company, const std::optional<BrandConfig>& brand,
                                const AppThemeData& theme);

// The signed-in tenant company's logo, or its initials, in a rounded square; it follows the brand in
// force and the signed-in company (none while that loads or fails).
class TenantBrandMark : public ConsumerView {
    Q_OBJECT
public:
    TenantBrandMark(qreal size, qreal cornerRadius, QWidget* parent = nullptr, ImageFetcher* fetcher = nullptr);

    LogoSquare* square() const { return square_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    LogoSquare* square_;
    std::optional<BrandConfig> brand_;
    std::optional<ShippingCompany> company_;
};

}  // namespace tarvo
