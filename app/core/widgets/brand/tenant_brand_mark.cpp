/*
 * Turns the signed-in company, the brand and the theme into one look and keeps a LogoSquare
 * showing it. Each watch callback stores its value in brand_ or company_ and calls refresh(),
 * which rebuilds the whole look from both stored values and the theme in force. A palette change
 * takes the same path, so it doesn't matter which of them changes first.
 */
#include "core/widgets/brand/tenant_brand_mark.h"

#include "core/models/brand_logo_url.h"
#include "core/providers/brand_providers.h"
#include "core/providers/signed_in_company.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/tenant_initials.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>

namespace tarvo {

LogoSquare::Look tenantMarkLook(const std::optional<ShippingCompany>& company, const std::optional<BrandConfig>& brand,
                                const AppThemeData& theme) {
    // Logo, code and name each choose their source separately. A company without a logo URL and
    // with a blank code still gives its name, while the brand gives the logo and the code.
    const std::optional<QString> storedLogo = company && company->logoUrl ? company->logoUrl
                                              : brand                     ? brand->logoUrl
                                                                          : std::nullopt;
    std::optional<QString> code;
    if (company && !company->code.trimmed().isEmpty()) code = company->code;
    else if (brand) code = brand->code;
    const std::optional<QString> name = company ? std::optional(company->name)
                                        : brand ? std::optional(brand->name)
                                                : std::nullopt;
    // The theme's primary colour stands in only when there is no brand. A brand whose colour
    // doesn't parse gets the default brand colour instead.
    const quint32 raw = brand ? BrandConfig::parseHex(brand->primaryColor).value_or(BrandConfig::defaultPrimary)
                              : theme.scheme.primary;
    return {.logoUrl = resolveBrandLogoUrl(storedLogo).value_or(QString()),
            .letters = tenantInitials(code, name),
            .colour = AppColors::readableOn(raw, theme.scheme.surface),
            .fillOpacity = 0.16,
            .lettersScale = 0.3};
}

// The square is created in the initializer list, ahead of both watches, because their callbacks
// reach it through refresh().
TenantBrandMark::TenantBrandMark(qreal size, qreal cornerRadius, QWidget* parent, ImageFetcher* fetcher)
    : ConsumerView(parent), square_(new LogoSquare(size, cornerRadius, this, fetcher)) {
    setObjectName(u"tenant_brand_mark"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    watch(activeBrandProvider, [this](const std::optional<BrandConfig>& brand) {
        brand_ = brand;
        refresh();
    });
    watch(signedInCompanyProvider, [this](const std::optional<ShippingCompany>& company) {
        company_ = company;
        refresh();
    });
    Column{square_}.attachTo(this);
}

void TenantBrandMark::changeEvent(QEvent* event) {
    ConsumerView::changeEvent(event);
    // A theme switch changes the surface the colour must stay readable on.
    if (event->type() == QEvent::PaletteChange) refresh();
}

void TenantBrandMark::refresh() {
    square_->setLook(tenantMarkLook(company_, brand_, themeInForce()));
}

}  // namespace tarvo
