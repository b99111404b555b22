#include "features/auth/data/repositories/auth_failures.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"

namespace tarvo {

namespace {

QString backendSignInMessage(const BackendApiException& error) {
    if (error.isOffline())
        return trText(QStringLiteral("مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."),
                      QStringLiteral("Connection failed. Please check your internet connection and try again."));
    if (error.isTimeout())
        return trText(QStringLiteral("النت بطيء أو فاصل. جرب تاني."),
                      QStringLiteral("The connection timed out. Please try again."));
    if (error.status() && *error.status() < 500) return error.message();
    return trText(QStringLiteral("مش قادرين نسجل دخولك دلوقتي. جرب تاني أو كلم الدعم."),
                  QStringLiteral("Sign-in is temporarily unavailable. Please try again or contact support."));
}

}  // namespace

AuthFailure AuthFailures::ofSignInRequest(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backendError) {
        return AuthFailure(backendSignInMessage(backendError));
    } catch (...) {
        const QString prefix = QStringLiteral("Exception: ");
        QString text = errorTextForm(error);
        if (text.startsWith(prefix)) text.remove(0, prefix.size());
        return AuthFailure(text);
    }
}

AuthFailure AuthFailures::accountDisabled() {
    return AuthFailure(trText(QStringLiteral("تم تعطيل هذا الحساب من الإدارة"),
                              QStringLiteral("This account has been disabled by administration.")));
}

AuthFailure AuthFailures::accountDetailsMissing() {
    return AuthFailure(trText(
        QStringLiteral("مش قادرين نجيب بيانات حسابك. اتأكد من النت وجرب تاني."),
        QStringLiteral("Unable to load account details. Please check your internet connection and try again.")));
}

AuthFailure AuthFailures::recoveryLinkInvalid() {
    return AuthFailure(trText(
        QStringLiteral("رابط الاستعادة مش شغال. اطلب رابط جديد."),
        QStringLiteral("This password recovery link is invalid or expired. Please request a new link.")));
}

}  // namespace tarvo
