#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

struct AppThemeData;

// Surface tones by the brightness of a theme (the theme in force unless one is passed).
class AppSurfaces {
public:
    static quint32 recessed();
    static quint32 recessed(const AppThemeData& theme);
    static quint32 elevated();
    static quint32 elevated(const AppThemeData& theme);
    static quint32 disabled();
    static quint32 disabled(const AppThemeData& theme);
    static quint32 border();
    static quint32 border(const AppThemeData& theme);
};

}  // namespace tarvo
