/*
 * Turns the variant names into Qt strings; they are plain ASCII, so the Latin-1 conversion loses
 * nothing.
 */
#include "core/config/app_variant.h"

namespace tarvo {

QString releaseName(AppVariant variant) {
    const std::string_view name = appVariantName(variant);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString toString(AppVariant variant) { return u"AppVariant."_s + releaseName(variant); }

}  // namespace tarvo
