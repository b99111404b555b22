#pragma once

#include <QtCore/QString>

#include <array>
#include <optional>
#include <string_view>

namespace tarvo {

// The editions this code base is built as.
enum class AppVariant { full, admin, merchant, customer, courier, employee };

inline constexpr std::array<AppVariant, 6> allAppVariants{AppVariant::full,     AppVariant::admin,
                                                          AppVariant::merchant, AppVariant::customer,
                                                          AppVariant::courier,  AppVariant::employee};

// The lower-case word that names the variant in build settings and release lists ("full").
constexpr std::string_view appVariantName(AppVariant variant) {
    switch (variant) {
    case AppVariant::full: return "full";
    case AppVariant::admin: return "admin";
    case AppVariant::merchant: return "merchant";
    case AppVariant::customer: return "customer";
    case AppVariant::courier: return "courier";
    case AppVariant::employee: return "employee";
    }
    return {};
}

// The variant a name stands for, exactly as appVariantName writes it; nothing for any other text.
constexpr std::optional<AppVariant> appVariantFromName(std::string_view name) {
    for (AppVariant variant : allAppVariants)
        if (appVariantName(variant) == name) return variant;
    return std::nullopt;
}

// The variant's release name: the same word as appVariantName.
QString releaseName(AppVariant variant);
// "AppVariant.full" and so on.
QString toString(AppVariant variant);

}  // namespace tarvo
