#pragma once

#include "framework/view/view.h"

#include <optional>

namespace tarvo {

class ImageFetcher;
class LogoSquare;
struct BrandConfig;

// A tenant's logo on the public pages, from its brand record; the product's mark without a brand.
class PublicTenantLogo : public View {
    Q_OBJECT
public:
    PublicTenantLogo(const std::optional<BrandConfig>& brand, qreal size, QWidget* parent = nullptr,
                     ImageFetcher* fetcher = nullptr);

    // The square with the brand's logo or letters; none without a brand.
    LogoSquare* square() const { return square_; }

    // The letters shown without a logo: two of the code as stored, else of the name, upper-cased.
    static QString lettersOf(const BrandConfig& brand);

private:
    LogoSquare* square_ = nullptr;
};

}  // namespace tarvo
