/*
 * Builds the errors of backend calls and their log text. The factories fill in a fixed code and
 * user text, and leave the status empty where no answer is being reported.
 */
#include "core/network/laravel/backend_api_exception.h"

namespace tarvo {

// whatText_ is made by toString(), which reads the status, code and request id. Members are
// initialised in the order of their declaration, so whatText_ must stay declared after those
// three.
BackendApiException::BackendApiException(std::optional<int> status, QString code, QString message,
                                         std::optional<FieldErrors> fieldErrors,
                                         std::optional<QString> requestId, bool isOffline, bool isTimeout)
    : status_(status),
      code_(std::move(code)),
      message_(std::move(message)),
      fieldErrors_(std::move(fieldErrors)),
      requestId_(std::move(requestId)),
      isOffline_(isOffline),
      isTimeout_(isTimeout),
      whatText_(toString().toStdString()) {}

BackendApiException BackendApiException::timeout() {
    return {std::nullopt, u"timeout"_s, u"النت بطيء أو فاصل. جرب تاني."_s,
            std::nullopt, std::nullopt, false, true};
}

BackendApiException BackendApiException::offline() {
    return {std::nullopt, u"offline"_s, u"مفيش نت. اتأكد إنك متوصل وجرب تاني."_s,
            std::nullopt, std::nullopt, true, false};
}

// Neither flag is set, so this error is told apart by its code alone.
BackendApiException BackendApiException::staleSession() {
    return {std::nullopt, u"stale_session"_s, u"الحساب اتغير وانت شغال. حدث الصفحة."_s,
            std::nullopt, std::nullopt, false, false};
}

BackendApiException BackendApiException::invalidResponse(int status, std::optional<QString> requestId) {
    return {status, u"invalid_response"_s, u"وصلنا رد مش مفهوم من السيستم. جرب تاني."_s,
            std::nullopt, std::move(requestId), false, false};
}

QString BackendApiException::toString() const {
    const QString status = status_ ? QString::number(*status_) : u"null"_s;
    const QString requestId = requestId_.value_or(u"null"_s);
    // The three texts are filled in by one arg() call, so a "%2" inside the code is not replaced.
    // A timeout reads "BackendApiException(timeout, status=null, requestId=null)".
    return u"BackendApiException(%1, status=%2, requestId=%3)"_s.arg(code_, status, requestId);
}

// The text is stored because the returned pointer must stay valid as long as the exception does.
const char* BackendApiException::what() const noexcept { return whatText_.c_str(); }

// whatText_ is left out, since it follows from members already compared.
bool BackendApiException::operator==(const BackendApiException& other) const {
    return status_ == other.status_ && code_ == other.code_ && message_ == other.message_ &&
           fieldErrors_ == other.fieldErrors_ && requestId_ == other.requestId_ &&
           isOffline_ == other.isOffline_ && isTimeout_ == other.isTimeout_;
}

}  // namespace tarvo
