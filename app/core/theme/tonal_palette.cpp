/*
 * Each call converts the stored hue and chroma at the asked tone through Hct; no result is cached.
 */
#include "core/theme/tonal_palette.h"

#include "core/theme/hct.h"

namespace tarvo {

quint32 TonalPalette::tone(double tone) const { return Hct::toArgb(hue_, chroma_, tone); }

}  // namespace tarvo
