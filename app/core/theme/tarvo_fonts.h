#pragma once

#include "core/theme/text_style.h"

namespace tarvo {

struct TextTheme;

// The interface font. "Qatar2022Arabic" is the family every style names; the font behind it is a free
// Arabic font compiled into the application, registered on first use.
class TarvoFonts {
public:
    static QString interfaceFamily() { return u"Qatar2022Arabic"_s; }

    struct Options {
        std::optional<quint32> color;
        std::optional<qreal> fontSize;
        std::optional<int> fontWeight;
        std::optional<qreal> height;
        std::optional<qreal> letterSpacing;
    };
    // The interface family with exactly the given properties; the rest is inherited.
    static TextStyle ui(const Options& options = {});
    // The toolkit's default type scale for a light theme, in the interface family.
    static TextTheme textTheme();

    // The family Qt should draw for a family a style names: the bundled font for the interface family
    // (or the application font when the bundle is missing), any other name unchanged.
    // Registered once per process, on the first call from any thread; a caller meanwhile waits for it.
    static QString installedFamily(const QString& requested);
    // Begins that registration on a pool thread, once per process; later calls do nothing. The system's
    // font configuration should be read by then: Qt would otherwise read it a second time beside it.
    static void registerAhead();
};

}  // namespace tarvo
