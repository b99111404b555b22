/*
 * Builds the AuthFailure values for sign-in and password recovery, each with an Arabic and an
 * English wording handed to trText. For a failed request the text depends on the exception: a
 * backend error is sorted by connection, timeout and status, while another exception contributes
 * its own text. The functions only return the failure; throwing it is left to the caller.
 */
#include "features/auth/data/repositories/auth_failures.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"

namespace tarvo {

namespace {

QString backendSignInMessage(const BackendApiException& error) {
    if (error.isOffline())
        return trText(u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s,
                      u"Connection failed. Please check your internet connection and try again."_s);
    if (error.isTimeout())
        return trText(u"النت بطيء أو فاصل. جرب تاني."_s,
                      u"The connection timed out. Please try again."_s);
    // A status below 500, such as 422, passes the backend's own message through; 503, or no status
    // at all, gets the general text below.
    if (error.status() && *error.status() < 500) return error.message();
    return trText(u"مش قادرين نسجل دخولك دلوقتي. جرب تاني أو كلم الدعم."_s,
                  u"Sign-in is temporarily unavailable. Please try again or contact support."_s);
}

}  // namespace

AuthFailure AuthFailures::ofSignInRequest(const std::exception_ptr& error) {
    // An exception_ptr cannot be inspected directly, so it is rethrown to let the catch clauses
    // sort it by type. It must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        return AuthFailure(backendSignInMessage(backendError));
    } catch (...) {
        const QString prefix = u"Exception: "_s;
        QString text = errorTextForm(error);
        // "Exception: No access" becomes "No access"; the prefix is removed once, and only at the
        // start.
        if (text.startsWith(prefix)) text.remove(0, prefix.size());
        return AuthFailure(text);
    }
}

AuthFailure AuthFailures::accountDisabled() {
    return AuthFailure(trText(u"تم تعطيل هذا الحساب من الإدارة"_s,
                              u"This account has been disabled by administration."_s));
}

AuthFailure AuthFailures::accountDetailsMissing() {
    return AuthFailure(trText(
        u"مش قادرين نجيب بيانات حسابك. اتأكد من النت وجرب تاني."_s,
        u"Unable to load account details. Please check your internet connection and try again."_s));
}

AuthFailure AuthFailures::recoveryLinkInvalid() {
    return AuthFailure(trText(
        u"رابط الاستعادة مش شغال. اطلب رابط جديد."_s,
        u"This password recovery link is invalid or expired. Please request a new link."_s));
}

}  // namespace tarvo
