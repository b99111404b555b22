/*
 * Picks one bilingual message for a rejected account form by looking for known English phrases in
 * the backend's field texts, which fieldLine lower-cases first. The e-mail is examined before the
 * password, so when both fail the user reads about the e-mail. A text that holds no known phrase
 * falls through to the next test, and nullopt at the end leaves the wording to the caller.
 */
#include "core/utils/account_field_message.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

const QString sampleEmail = u"name@example.com"_s;

// The first text, lower-cased, of the first non-empty entry for the field, also when nested ("data.email").
std::optional<QString> fieldLine(const BackendApiException::FieldErrors& fieldErrors, const QString& field) {
    // For "email" the suffix is ".email", so "data.email" matches while "work_email" does not.
    const QString nestedSuffix = u'.' + field;
    // Only the first text of the entry found is read; an entry with an empty list is passed over
    // in favour of a later match.
    for (const auto& [key, texts] : fieldErrors)
        if ((key == field || key.endsWith(nestedSuffix)) && !texts.isEmpty()) return texts.first().toLower();
    return std::nullopt;
}

}  // namespace

std::optional<QString> accountFieldMessage(const BackendApiException::FieldErrors& fieldErrors) {
    const std::optional<QString> email = fieldLine(fieldErrors, u"email"_s);
    if (email && email->contains(u"already been taken"))
        return trText(u"الإيميل ده مستخدم في حساب تاني على ترفو. كل حساب (مندوب أو تاجر أو موظف) "
                       "محتاج إيميل مختلف."_s,
                      u"This email already belongs to another Tarvo account. Every account "
                       "(courier, merchant or staff) needs its own email."_s);
    if (email && email->contains(u"valid email"))
        return trText(u"الإيميل مكتوب غلط. اكتبه كده: "_s + sampleEmail,
                      u"The email is not valid. Write it like "_s + sampleEmail + u'.');

    // Also reached when the e-mail has an error of an unknown kind, so a password message can
    // still be given.
    const std::optional<QString> password = fieldLine(fieldErrors, u"password"_s);
    if (password && password->contains(u"confirmation"))
        return trText(u"تأكيد كلمة السر مش زي كلمة السر."_s,
                      u"The password confirmation does not match."_s);
    if (password) {
        // The pattern is lower-case because fieldLine lowered the text: "must be at least 8
        // characters" captures "8", and the message repeats the backend's own minimum.
        static const QRegularExpression atLeast(u"at least\\s(\\d+)"_s);
        if (const QRegularExpressionMatch match = atLeast.match(*password); match.hasMatch()) {
            const QString minimum = match.captured(1);
            return trText(u"كلمة السر لازم تكون "_s + minimum + u" حروف أو أرقام على الأقل."_s,
                          u"The password needs at least "_s + minimum + u" characters."_s);
        }
    }
    return std::nullopt;
}

}  // namespace tarvo
