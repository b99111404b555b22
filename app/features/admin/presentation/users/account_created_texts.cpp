/*
 * Builds the texts around a newly created account from its details alone: the sign-in name, a
 * message to share, a hint for the administrator and a chat link that carries the message. The
 * functions keep no state. The message calls accountLogin, so the sign-in it names follows the
 * same e-mail-before-phone choice wherever that function is used. Each text is chosen through
 * trText at the moment of the call, so a string already returned does not follow a later change of
 * language.
 */
#include "features/admin/presentation/users/account_created_texts.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/router/page_routes.h"
#include "core/utils/whatsapp_phone.h"

#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

// An absent text and one of blanks both come back empty, so callers need a single isEmpty() test
// before leaving the part out.
QString createdTrimmed(const std::optional<QString>& text) { return text ? text->trimmed() : QString(); }

}  // namespace

QString accountLogin(const AccountCreatedDetails& details) {
    return details.email.isEmpty() ? details.phone : details.email;
}

QString accountCreatedMessage(const AccountCreatedDetails& details, const QString& siteBase) {
    const QString company = createdTrimmed(details.companyName);
    const QString code = createdTrimmed(details.companyCode);
    // Carries its own leading space and preposition, so an account without a company still reads
    // well: "Your account on Tarvo is ready." against "Your account at Nile on Tarvo is ready."
    const QString at = company.isEmpty() ? QString() : trText(u" في "_s, u" at "_s) + company;
    const bool courier = details.role == u"courier"_s;
    QStringList lines{trText(u"أهلا "_s, u"Hi "_s) + details.displayName + u" 👋"_s};
    if (courier) {
        lines << trText(u"اتعملك حساب مندوب"_s + at + u" على ترفو."_s,
                        u"Your courier account"_s + at + u" on Tarvo is ready."_s)
              << trText(u"حمل تطبيق \"ترفو مندوب\": "_s, u"Get the \"Tarvo Courier\" app: "_s) + siteBase + appsRoute();
    } else {
        // Any role other than courier gets the sign-in page; being a merchant changes just the
        // noun.
        const bool merchant = details.role == u"merchant"_s;
        const QString kindAr = merchant ? u"حساب تاجر"_s : u"حساب"_s;
        const QString kindEn = merchant ? u"merchant account"_s : u"account"_s;
        lines << trText(u"اتعملك "_s + kindAr + at + u" على ترفو."_s,
                        u"Your "_s + kindEn + at + u" on Tarvo is ready."_s)
              << trText(u"ادخل من هنا: "_s, u"Sign in here: "_s) + siteBase + loginRoute();
    }
    // The password goes in untrimmed, because a blank at either end is part of it.
    lines << trText(u"الدخول: "_s, u"Sign in: "_s) + accountLogin(details)
          << trText(u"كلمة السر: "_s, u"Password: "_s) + details.password;
    if (!code.isEmpty()) lines << trText(u"كود الشركة: "_s, u"Company code: "_s) + code;
    lines << (courier ? trText(u"وتقدر تغير كلمة السر من قايمة ⋮ في التطبيق."_s,
                               u"You can change the password from the ⋮ menu in the app."_s)
                      : trText(u"وتقدر تغير كلمة السر من قايمة حسابك."_s,
                               u"You can change the password from your account menu."_s));
    return lines.join(u'\n');
}

QString accountCreatedHint(const AccountCreatedDetails& details) {
    if (!details.email.isEmpty())
        return trText(u"لو نسي كلمة السر، غيرها من \"تغيير كلمة المرور\" في كارت الحساب."_s,
                      u"If they forget the password, change it from \"Reset Password\" on the account card."_s);
    return trText(u"بيدخل برقم الموبايل ده وكلمة السر. لو نسيها، غيرها من \"تغيير كلمة المرور\" في كارت الحساب."_s,
                  u"They sign in with this mobile number and the password. If they forget it, change it from "
                  u"\"Reset Password\" on the account card."_s);
}

QString accountWhatsAppLink(const QString& phone, const QString& countryCode, const QString& message) {
    const QString number = formatWhatsAppPhone(phone, countryCode);
    if (number.isEmpty()) return {};
    // Percent-encoding turns the UTF-8 bytes into plain ASCII, so fromLatin1 loses nothing; the
    // line breaks of the message travel as %0A.
    return PublicSite::whatsAppChatBase() + number + u"?text="_s +
           QString::fromLatin1(QUrl::toPercentEncoding(message));
}

}  // namespace tarvo
