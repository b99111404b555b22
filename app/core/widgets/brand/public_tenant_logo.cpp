/*
 * Chooses one of two children in the constructor: a LogoSquare filled from the brand record, or a
 * BrandLogo when there is no brand. The brand is read only then, so another brand needs another
 * widget. square_ stays null in the second case.
 */
#include "core/widgets/brand/public_tenant_logo.h"

#include "core/models/brand_config.h"
#include "core/models/brand_logo_url.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/logo_square.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr qreal cornerRadius = 10;
}  // namespace

QString PublicTenantLogo::lettersOf(const BrandConfig& brand) {
    // A code of blanks counts as no code. "acme" gives "AC"; with a blank code, the name "Blue
    // Line" gives "BL".
    const QString source = brand.code.trimmed().isEmpty() ? brand.name : brand.code;
    return source.left(2).toUpper();
}

PublicTenantLogo::PublicTenantLogo(const std::optional<BrandConfig>& brand, qreal size, QWidget* parent,
                                   ImageFetcher* fetcher)
    : View(parent) {
    setObjectName(u"public_tenant_logo"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QWidget* shown = nullptr;
    if (brand) {
        square_ = withKey(new LogoSquare(size, cornerRadius, this, fetcher), u"public_tenant_logo_square"_s);
        // A logo URL that doesn't resolve becomes an empty string, and a colour that doesn't parse
        // becomes the default primary.
        square_->setLook({.logoUrl = resolveBrandLogoUrl(brand->logoUrl).value_or(QString()),
                          .letters = lettersOf(*brand),
                          .colour = BrandConfig::parseHex(brand->primaryColor).value_or(BrandConfig::defaultPrimary),
                          .fillOpacity = 0.14,
                          .lettersScale = 0.28});
        shown = square_;
    } else {
        auto* mark = new BrandLogo(size, this);
        mark->setCornerRadius(cornerRadius);
        shown = mark;
    }
    Column{shown}.attachTo(this);
}

}  // namespace tarvo
