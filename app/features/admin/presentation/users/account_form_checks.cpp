/*
 * Checks the e-mail and password typed into an account form and makes up passwords for it. The two
 * error functions return the text to show under the field, and an empty string means the value
 * passes. suggestPassword builds its result from uniformPasswordIndex, which turns 32-bit random
 * values into unbiased positions in the two alphabets below.
 */
#include "features/admin/presentation/users/account_form_checks.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <limits>

namespace tarvo {

namespace {

const QString passwordDigits = u"23456789"_s;
const QString passwordLetters = u"abcdefghjkmnpqrstuvwxyz"_s;
constexpr int minimumAccountPassword = 8;

// A uniform index below `size`: values past the last whole multiple of `size` are drawn again, so no
// index is more likely than another.
int uniformPasswordIndex(const std::function<quint32()>& draw, int size) {
    // 64-bit, since 2^32 does not fit in quint32. For size 23 the remainder is 12, so limit is
    // 4294967284 and the top 12 values are drawn again; for size 8 nothing is. The size must be
    // above zero.
    const quint64 range = quint64(std::numeric_limits<quint32>::max()) + 1;
    const quint64 limit = range - range % quint64(size);
    for (;;) {
        const quint64 value = draw();
        if (value < limit) return int(value % quint64(size));
    }
}

}  // namespace

bool hasEmailShape(const QString& trimmed) {
    static const QRegularExpression shape(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    return shape.match(trimmed).hasMatch();
}

QString accountEmailError(const QString& typed, bool optional) {
    const QString email = typed.trimmed();
    // A blank required field falls through to the shape test, fails it and gets the message
    // without "leave it empty".
    if (email.isEmpty() && optional) return {};
    if (hasEmailShape(email)) return {};
    if (optional)
        return trText(u"اكتب إيميل صحيح، زي name@company.com، أو سيبها فاضية"_s,
                      u"Enter a valid email, e.g. name@company.com, or leave it empty"_s);
    return trText(u"اكتب إيميل صحيح، زي name@company.com"_s, u"Enter a valid email, e.g. name@company.com"_s);
}

QString accountPasswordError(const QString& typed) {
    // Not trimmed, so blanks count towards the eight.
    if (typed.size() >= minimumAccountPassword) return {};
    return trText(u"كلمة السر لازم تكون 8 حروف أو أرقام على الأقل"_s, u"The password needs at least 8 characters"_s);
}

QString suggestPassword(const std::function<quint32()>& draw) {
    // An empty std::function would throw when called, so it is replaced before the first draw.
    const std::function<quint32()> source = draw ? draw : [] { return QRandomGenerator::system()->generate(); };
    QString password = u"Tarvo-"_s;
    // The result has 6 + 2 + 2 + 1 + 4 = 15 characters, such as "Tarvo-47kd-mxqa", so it passes
    // accountPasswordError.
    for (int i = 0; i < 2; ++i) password += passwordDigits[uniformPasswordIndex(source, int(passwordDigits.size()))];
    for (int i = 0; i < 2; ++i) password += passwordLetters[uniformPasswordIndex(source, int(passwordLetters.size()))];
    password += u'-';
    for (int i = 0; i < 4; ++i) password += passwordLetters[uniformPasswordIndex(source, int(passwordLetters.size()))];
    return password;
}

}  // namespace tarvo
