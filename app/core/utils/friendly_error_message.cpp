/*
 * Turns an exception into one sentence for the user through a chain of steps in which the first
 * answer wins. The installed classifier is asked first, then a backend error may settle its own
 * message, then the raw text is looked up in the friendly table, and last the cleaned raw text
 * itself is shown. FormatError and TypeError skip the later steps and give the fallback, as does
 * an error without text. The classifier is shared by all callers and stays in force until
 * setFriendlyErrorClassifier replaces it.
 */
#include "core/utils/friendly_error_message.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/account_field_message.h"
#include "core/utils/arabic_diacritics.h"
#include "core/utils/error_text_form.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "core/utils/friendly_error_table.h"

#include <optional>

namespace tarvo {

namespace {

// Starts empty, so friendlyErrorMessage tests it before calling it.
FriendlyErrorClassifier& classifierInForce() {
    static FriendlyErrorClassifier classifier;
    return classifier;
}

QString fallbackInForce(const QString& fallback) {
    // Only the default text is translated, recognised by comparing its words; a caller's own
    // fallback is returned unchanged in either language.
    if (fallback == defaultFriendlyFallback() && AppLocaleRegistry::isEn())
        return u"An unexpected error occurred. Please try again."_s;
    return fallback;
}

// The first text of the first non-empty list, else the message: field texts say exactly what failed.
QString backendRawText(const BackendApiException& error) {
    if (error.fieldErrors())
        for (const auto& [field, texts] : *error.fieldErrors())
            if (!texts.isEmpty()) return texts.first();
    return error.message();
}

// The message a backend error settles by itself (connection, server side, account form), if any.
std::optional<QString> settledBackendMessage(const BackendApiException& error, const QString& fallback) {
    if (error.isOffline())
        return trText(u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s,
                      u"Unable to reach the server. Check your internet connection and try again."_s);
    if (error.isTimeout())
        return trText(u"النت بطيء أو فاصل. جرب تاني."_s,
                      u"The request timed out. Please try again."_s);
    // An error without a status is treated like a server failure. This return also makes it valid
    // to dereference the status on the next line.
    if (!error.status() || *error.status() >= 500) return fallback;
    // The result may be nullopt when no account field explains the failure; the caller then goes
    // on with backendRawText, as it does for other statuses below 500.
    if (*error.status() == 422 && error.fieldErrors()) return accountFieldMessage(*error.fieldErrors());
    return std::nullopt;
}

// Removes one occurrence, wherever it stands: "Exception: Exception: x" becomes "Exception: x".
QString withoutFirst(QString text, const QString& wrapping) {
    const qsizetype at = text.indexOf(wrapping);
    if (at >= 0) text.remove(at, wrapping.size());
    return text;
}

}  // namespace

QString defaultFriendlyFallback() { return u"حصلت مشكلة. جرب تاني."_s; }

void setFriendlyErrorClassifier(FriendlyErrorClassifier classifier) { classifierInForce() = std::move(classifier); }

QString friendlyErrorMessage(const std::exception_ptr& error, const QString& fallback) {
    // Asked before any other rule, so a classifier can override even offline and timeout messages;
    // nullopt from it lets the usual steps run.
    if (error && classifierInForce())
        if (std::optional<QString> classified = classifierInForce()(error)) return *classified;
    const QString fallbackText = fallbackInForce(fallback);
    QString rawText;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const BackendApiException& backendError) {
            if (std::optional<QString> settled = settledBackendMessage(backendError, fallbackText)) return *settled;
            rawText = backendRawText(backendError);
        } catch (const FormatError&) {
            // A reader's words are for programmers and in English: the user gets the fallback.
            return fallbackText;
        } catch (const TypeError&) {
            return fallbackText;
        } catch (...) {
            // errorTextForm rethrows the same exception to read its text; it returns nothing for
            // one that is not a std::exception, which leads to the fallback below.
            rawText = errorTextForm(error);
        }
    }

    // The marks are stripped before the table lookup, so vowelled and plain spellings compare
    // alike; a text returned at the end has lost them too.
    const QString cleaned = stripArabicDiacritics(rawText.trimmed());
    if (cleaned.isEmpty()) return fallbackText;
    if (std::optional<QString> fixed = friendlyTableMessage(cleaned)) return *fixed;
    // Done after the lookup, so the table sees the text with its "Exception: " prefix still in
    // place.
    return withoutFirst(cleaned, u"Exception: "_s).trimmed();
}

}  // namespace tarvo
