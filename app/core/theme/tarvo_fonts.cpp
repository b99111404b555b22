#include "core/theme/tarvo_fonts.h"

#include "core/theme/text_theme.h"

#include <QtCore/QResource>
#include <QtCore/QThreadPool>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <mutex>

namespace tarvo {

namespace {

// Every weight the type scale names, so none is synthesised from a neighbour.
constexpr const char* bundledFontFiles[] = {":/fonts/Cairo_400Regular.ttf",  ":/fonts/Cairo_500Medium.ttf",
                                            ":/fonts/Cairo_600SemiBold.ttf", ":/fonts/Cairo_700Bold.ttf",
                                            ":/fonts/Cairo_800ExtraBold.ttf", ":/fonts/Cairo_900Black.ttf"};

QString registerBundledFamily() {
    QString family;
    for (const char* path : bundledFontFiles) {
        // A font compiled in uncompressed is read where it lies instead of from a copy.
        const QResource resource(QString::fromLatin1(path));
        if (!resource.isValid()) continue;
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                              resource.size())
                                    : resource.uncompressedData();
        const int id = QFontDatabase::addApplicationFontFromData(data);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    // Each registration empties Qt's font list; read it again here, not at the first text to measure.
    (void)QFontDatabase::families();
    return family;
}

}  // namespace

TextStyle TarvoFonts::ui(const Options& options) {
    return {interfaceFamily(), options.color, options.fontSize, options.fontWeight, options.height,
            options.letterSpacing};
}

TextTheme TarvoFonts::textTheme() {
    // The Material 3 type scale: size, weight, line height as a multiple of the size, tracking.
    auto style = [](qreal size, int weight, qreal lineHeight, qreal tracking) {
        return ui({.fontSize = size, .fontWeight = weight, .height = lineHeight / size, .letterSpacing = tracking});
    };
    return {style(57, 400, 64, -0.25), style(45, 400, 52, 0),    style(36, 400, 44, 0),
            style(32, 400, 40, 0),     style(28, 400, 36, 0),    style(24, 400, 32, 0),
            style(22, 400, 28, 0),     style(16, 500, 24, 0.15), style(14, 500, 20, 0.1),
            style(16, 400, 24, 0.5),   style(14, 400, 20, 0.25), style(12, 400, 16, 0.4),
            style(14, 500, 20, 0.1),   style(12, 500, 16, 0.5),  style(11, 500, 16, 0.5)};
}

QString TarvoFonts::installedFamily(const QString& requested) {
    if (requested != interfaceFamily()) return requested;
    static const QString bundled = registerBundledFamily();  // fonts are registered once per process
    return bundled.isEmpty() ? QGuiApplication::font().family() : bundled;
}

void TarvoFonts::registerAhead() {
    static std::once_flag started;
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start([] { (void)installedFamily(interfaceFamily()); });
    });
}

}  // namespace tarvo
