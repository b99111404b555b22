#include "core/utils/account_field_message.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

const QString sampleEmail = QStringLiteral("name@example.com");

// The first text, lower-cased, of the first non-empty entry for the field, also when nested ("data.email").
std::optional<QString> fieldLine(const BackendApiException::FieldErrors& fieldErrors, const QString& field) {
    const QString nestedSuffix = u'.' + field;
    for (const auto& [key, texts] : fieldErrors)
        if ((key == field || key.endsWith(nestedSuffix)) && !texts.isEmpty()) return texts.first().toLower();
    return std::nullopt;
}

}  // namespace

std::optional<QString> accountFieldMessage(const BackendApiException::FieldErrors& fieldErrors) {
    const std::optional<QString> email = fieldLine(fieldErrors, QStringLiteral("email"));
    if (email && email->contains(u"already been taken"))
        return trText(QStringLiteral("الإيميل ده مستخدم في حساب تاني على ترفو. كل حساب (مندوب أو تاجر أو موظف) "
                                     "محتاج إيميل مختلف."),
                      QStringLiteral("This email already belongs to another Tarvo account. Every account "
                                     "(courier, merchant or staff) needs its own email."));
    if (email && email->contains(u"valid email"))
        return trText(QStringLiteral("الإيميل مكتوب غلط. اكتبه كده: ") + sampleEmail,
                      QStringLiteral("The email is not valid. Write it like ") + sampleEmail + u'.');

    const std::optional<QString> password = fieldLine(fieldErrors, QStringLiteral("password"));
    if (password && password->contains(u"confirmation"))
        return trText(QStringLiteral("تأكيد كلمة السر مش زي كلمة السر."),
                      QStringLiteral("The password confirmation does not match."));
    if (password) {
        static const QRegularExpression atLeast(QStringLiteral("at least\\s(\\d+)"));
        if (const QRegularExpressionMatch match = atLeast.match(*password); match.hasMatch()) {
            const QString minimum = match.captured(1);
            return trText(QStringLiteral("كلمة السر لازم تكون ") + minimum + QStringLiteral(" حروف أو أرقام على الأقل."),
                          QStringLiteral("The password needs at least ") + minimum + QStringLiteral(" characters."));
        }
    }
    return std::nullopt;
}

}  // namespace tarvo
