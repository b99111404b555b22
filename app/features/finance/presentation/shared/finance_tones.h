#pragma once

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/material_icon.h"

#include <QtGui/QIcon>

namespace tarvo {

// The tones of the money pages: debts and deductions, waiting, done, neutral figures, information and
// drafts.
struct FinanceTone {
    static constexpr quint32 red = AppPalette::red500;
    static constexpr quint32 amber = AppPalette::amber500;
    static constexpr quint32 green = AppPalette::emerald500;
    static constexpr quint32 blue = AppPalette::blue600;
    static constexpr quint32 sky = AppPalette::sky500;
    static constexpr quint32 slate = AppPalette::slate600;
};

// The named icon in one of those tones.
inline QIcon financeToneIcon(const QString& name, quint32 tone) {
    return materialIcon(name, [tone] { return tone; });
}

// The named icon in the muted text colour of the theme in force (empty and locked states).
inline QIcon financeMutedIcon(const QString& name) {
    return materialIcon(name, [] { return AppColors::textSubOn(); });
}

}  // namespace tarvo
