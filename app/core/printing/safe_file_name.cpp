#include "core/printing/safe_file_name.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

bool isRefusedCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\<>:\"|?*").contains(c);
}

bool isReservedDeviceName(const QString& name) {
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                        QStringLiteral("NUL")};
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (devices.contains(stem)) return true;
    const bool numbered = stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) ||
                                               stem.startsWith(QLatin1String("LPT")));
    return numbered && stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

}  // namespace

QString safeFileName(const QString& name, const QString& fallback) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) cleaned.append(isRefusedCharacter(c) ? QLatin1Char('_') : c);
    while (cleaned.contains(QLatin1String(".."))) cleaned.replace(QLatin1String(".."), QLatin1String("."));
    // Windows drops trailing dots and spaces, and a leading dot hides the file elsewhere.
    while (!cleaned.isEmpty() && (cleaned.back() == QLatin1Char('.') || cleaned.back().isSpace())) cleaned.chop(1);
    while (!cleaned.isEmpty() && (cleaned.front() == QLatin1Char('.') || cleaned.front().isSpace())) cleaned.remove(0, 1);
    if (cleaned.isEmpty() || cleaned.count(QLatin1Char('_')) == cleaned.size()) return fallback;
    if (isReservedDeviceName(cleaned)) cleaned.prepend(QLatin1Char('_'));
    return cleaned;
}

}  // namespace tarvo
