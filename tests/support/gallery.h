#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace tarvo {

// Where gallery images go: <build>/gallery/<name>.png, beside the test executables' folder.
inline QString galleryImagePath(const QString& name) {
    return QCoreApplication::applicationDirPath() + u"/../gallery/"_s + name + u".png"_s;
}

// The four looks every block is shown in.
struct GalleryLook {
    const char* name;
    bool dark;
    const char* language;

    AppThemeData theme() const { return dark ? AppTheme::darkTheme() : AppTheme::lightTheme(); }
};
inline constexpr GalleryLook galleryLooks[] = {
    {"light_ar", false, "ar"}, {"light_en", false, "en"}, {"dark_ar", true, "ar"}, {"dark_en", true, "en"}};

}  // namespace tarvo
