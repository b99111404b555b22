/*
 * Turns the decoded body of a failed answer into a BackendApiException. mapLaravelError settles
 * the message first, then the request id, and has fieldErrorsOf gather the texts of each rejected
 * field. A fixed Arabic text chosen by status stands in where the body gives no message.
 */
#include "core/network/laravel/map_laravel_error.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Without an "errors" object the result is nullopt, while an object that is empty or holds only
// nulls gives an empty list.
std::optional<BackendApiException::FieldErrors> fieldErrorsOf(const Json& body) {
    const Json* errors = presentField(body, "errors");
    if (!errors || !errors->is_object()) return std::nullopt;
    BackendApiException::FieldErrors fieldErrors;
    for (const auto& [field, value] : errors->items()) {
        if (value.is_null()) continue;
        // A list and a single value both end as a list: {"phone": ["a", "b"], "name": "c"} gives
        // phone two texts and name one.
        QStringList texts;
        if (value.is_array())
            for (const Json& element : value) texts.append(jsonText(element));
        else
            texts.append(jsonText(value));
        fieldErrors.append({QString::fromStdString(field), texts});
    }
    return fieldErrors;
}

}  // namespace

QString defaultMessageForStatus(int status) {
    switch (status) {
    case 400: return u"فيه حاجة غلط في البيانات. راجعها وجرب تاني."_s;
    case 401: return u"انتهت الجلسة. سجل دخول تاني."_s;
    case 403: return u"مش معاك صلاحية تعمل ده."_s;
    case 404: return u"اللي بتدور عليه مش موجود."_s;
    case 409: return u"البيانات اتغيرت. حدث الصفحة وجرب تاني."_s;
    case 422: return u"راجع الخانات المطلوبة وجرب تاني."_s;
    case 429: return u"طلبات كتير ورا بعض. استنى شوية وجرب تاني."_s;
    default: return u"حصلت مشكلة. جرب تاني."_s;
    }
}

BackendApiException mapLaravelError(const Json& body, std::optional<QString> requestId, int status) {
    // The server's message is kept exactly as sent; only a missing or empty one is replaced.
    QString message;
    if (const Json* serverMessage = presentField(body, "message")) message = jsonText(*serverMessage);
    if (message.isEmpty()) message = defaultMessageForStatus(status);

    // The id passed in wins, even when it is an empty string; the body is asked only when there is
    // none.
    if (!requestId)
        if (const Json* bodyRequestId = presentField(body, "request_id")) requestId = jsonText(*bodyRequestId);

    // The code is built from the status, so 422 gives "http_422".
    return {status,        u"http_%1"_s.arg(status), message, fieldErrorsOf(body),
            std::move(requestId), false, false};
}

}  // namespace tarvo
