#pragma once

#include <QtCore/QtGlobal>
#include <cstdio>
#include <string>

namespace tarvo {

// Colours compared as "0xAARRGGBB" text, so a failure shows which channel is off.
inline std::string argbText(quint32 argb) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", argb);
    return text;
}

}  // namespace tarvo
