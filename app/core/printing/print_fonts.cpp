/*
 * Turns a font family name into the names under which Qt knows its bundled regular and bold files.
 * Each file is registered from the application's resources when first asked for and answered from
 * a cache after that.
 */
#include "core/printing/print_fonts.h"

#include "core/utils/state_error.h"

#include <QtCore/QHash>
#include <QtGui/QFontDatabase>

namespace tarvo {

namespace {

struct PrintFontFiles {
    QString regular;
    QString bold;  // the regular file again where the family ships no bold face
};

PrintFontFiles printFontFiles(const QString& family) {
    static const QHash<QString, PrintFontFiles> files{
        {u"Almarai"_s, {u"Almarai_400Regular.ttf"_s, u"Almarai_700Bold.ttf"_s}},
        {u"Amiri"_s, {u"Amiri-Regular.ttf"_s, u"Amiri-Bold.ttf"_s}},
        {u"Noto Kufi Arabic"_s, {u"NotoKufiArabic-Regular.ttf"_s, u"NotoKufiArabic-Regular.ttf"_s}},
        {u"Noto Naskh Arabic"_s, {u"NotoNaskhArabic-Regular.ttf"_s, u"NotoNaskhArabic-Regular.ttf"_s}},
        {u"Tajawal"_s, {u"Tajawal_400Regular.ttf"_s, u"Tajawal_700Bold.ttf"_s}},
    };
    // Cairo is the default rather than an entry, so its own name and any unlisted name both end
    // here.
    return files.value(family, {u"Cairo_400Regular.ttf"_s, u"Cairo_700Bold.ttf"_s});
}

// The family name of a bundled font file, registered once.
QString registeredFamily(const QString& file) {
    // Filled without a lock, so printFonts must not run on two threads at once; get the faces
    // before sharing work among threads.
    static QHash<QString, QString> families;
    if (const auto found = families.constFind(file); found != families.cend()) return *found;
    const int id = QFontDatabase::addApplicationFont(u":/fonts/"_s + file);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    // Thrown before anything is cached, so a later call tries the file again.
    if (names.isEmpty()) throw StateError(u"The print font %1 cannot be loaded"_s.arg(file));
    families.insert(file, names.front());
    return names.front();
}

}  // namespace

pdf::PdfFonts printFonts(const QString& family) {
    const PrintFontFiles files = printFontFiles(family);
    // The names come from the font files, not from `family`. Where both files are the same, the
    // cache answers the second call and both names are equal.
    return {registeredFamily(files.regular), registeredFamily(files.bold)};
}

}  // namespace tarvo
