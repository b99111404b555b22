/*
 * Joins the company name, apps address and company code into one plain text with line breaks,
 * choosing the language at the time of the call, so text already produced does not follow a later
 * language change.
 */
#include "features/company_setup/presentation/steps/courier_invitation.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString courierInvitation(const QString& companyName, const QString& companyCode, const QString& appsAddress) {
    return trText(u"انضم لفريق مناديب "_s + companyName + u" على ترفو 🚚\n1) حمل تطبيق «ترفو مندوب»: "_s + appsAddress +
                      u"\n2) اعمل حساب واكتب كود الشركة: "_s + companyCode,
                  u"Join the "_s + companyName + u" courier team on Tarvo 🚚\n1) Get the «Tarvo Courier» app: "_s +
                      appsAddress + u"\n2) Sign up with the company code: "_s + companyCode);
}

}  // namespace tarvo
