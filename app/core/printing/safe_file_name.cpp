/*
 * Cleans a name in steps whose order matters: refused characters become underscores, runs of dots
 * shrink to one, and the ends are trimmed. The empty and reserved name checks come after, on what
 * is left.
 */
#include "core/printing/safe_file_name.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

bool isRefusedCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || u"/\\<>:\"|?*"_s.contains(c);
}

bool isReservedDeviceName(const QString& name) {
    static const QStringList devices = {u"CON"_s, u"PRN"_s, u"AUX"_s,
                                        u"NUL"_s};
    // The part before the first dot decides, as Windows reserves a device name with an extension
    // too: "con.txt" gives CON.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (devices.contains(stem)) return true;
    const bool numbered = stem.size() == 4 && (stem.startsWith(u"COM"_s) ||
                                               stem.startsWith(u"LPT"_s));
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 and COM10 do not.
    return numbered && stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}

}  // namespace

QString safeFileName(const QString& name, const QString& fallback) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) cleaned.append(isRefusedCharacter(c) ? QLatin1Char('_') : c);
    while (cleaned.contains(u".."_s)) cleaned.replace(u".."_s, u"."_s);
    // Windows drops trailing dots and spaces, and a leading dot hides the file elsewhere.
    while (!cleaned.isEmpty() && (cleaned.back() == QLatin1Char('.') || cleaned.back().isSpace())) cleaned.chop(1);
    while (!cleaned.isEmpty() && (cleaned.front() == QLatin1Char('.') || cleaned.front().isSpace())) cleaned.remove(0, 1);
    if (cleaned.isEmpty() || cleaned.count(QLatin1Char('_')) == cleaned.size()) return fallback;
    // Trimming can bare a device name, as ".nul" becomes "nul", so this comes last and gives
    // "_nul".
    if (isReservedDeviceName(cleaned)) cleaned.prepend(QLatin1Char('_'));
    return cleaned;
}

}  // namespace tarvo
