/*
 * Turns a failed branch operation into a short code and a message in the app's language. A
 * BranchServerException brings its own code and message; for other failures the text is lowered
 * and searched for known fragments, and the code found selects the message from a table.
 * useBranchErrorMessages hooks this into the app's general error messages and answers only for
 * failures recognised as branch ones.
 */
#include "features/branches/data/repositories/branch_error_codes.h"

#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "features/branches/data/models/branch_server_exception.h"

#include <array>
#include <optional>

namespace tarvo {

namespace {

// One code with its text in both languages; the pointers refer to string literals, so nothing is
// owned.
struct BranchCodeMessage {
    const char16_t* code;
    const char16_t* english;
    const char16_t* arabic;
};

// "unknown" must stay last, because branchCodeMessage falls back on the last entry. The size must
// equal the number of entries: a larger one would compile and leave an entry of null pointers at
// the end. "invalid_branch_assignment" comes from no text rule below, only from a code handed in.
constexpr std::array<BranchCodeMessage, 14> branchCodeMessages{{
    {u"unauthorized", u"You do not have permission to perform this branch action.", u"معندكش صلاحية تعمل ده في الفرع."},
    {u"wrong_role", u"The selected account does not hold the required role for this action.",
     u"الحساب ده دوره ميسمحش بكده."},
    {u"inactive_target", u"The selected account does not exist or is inactive.", u"الحساب ده مش موجود أو مش شغال."},
    {u"inactive_hub", u"The selected branch is currently inactive.", u"الفرع ده مش شغال."},
    {u"cross_company", u"Cross-company operations are not permitted.", u"مينفعش تعمل ده بين شركتين مختلفتين."},
    {u"override_reason_required", u"Assigning outside the home branch requires a documented override reason.",
     u"التعيين برا الفرع محتاج سبب واضح."},
    {u"active_transfer", u"Shipment belongs to an active inter-branch transfer. Receive or cancel the manifest first.",
     u"الشحنة على تحويل بين الفروع لسه مفتوح. استلم المانيفست أو الغيه الأول."},
    {u"invalid_transfer_status", u"Current manifest status does not allow this action.",
     u"المانيفست ده اتستلم أو اتلغى، فمينفعش تعمل كده."},
    {u"single_origin",
     u"A transfer manifest must originate from a single branch; all shipments must be held at the same origin hub.",
     u"المانيفست لازم يطلع من فرع واحد: كل الشحنات لازم تكون على عهدة نفس الفرع."},
    {u"workload_conflict", u"Cannot reassign account while active runsheets or shipments remain in custody.",
     u"مينفعش تنقل الحساب وعليه عهدة مفتوحة (شيتات أو شحنات)."},
    {u"expired_helper", u"Temporary branch assignment end date must be after the start date.",
     u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."},
    {u"invalid_branch_assignment", u"Invalid branch assignment. Verify the branch and account details.",
     u"التعيين ده مش صح. راجع الفرع والحساب."},
    {u"not_found", u"The requested record was not found or is outside your permissions.",
     u"الحاجة دي مش موجودة أو مش من صلاحياتك."},
    {u"unknown", u"Unable to complete branch operation. Please try again.", u"العملية منفعتش. جرب تاني."},
}};

// Any one of the fragments is enough for the code. Fragments must be written in lower case, as
// they are compared with lowered text, and the code needs an entry in branchCodeMessages or the
// user gets the "unknown" text.
struct BranchRefusalRule {
    std::initializer_list<const char16_t*> fragments;
    const char16_t* code;
};

// The order is part of the rule: "different compan" comes before the origin-branch texts, so an origin
// branch of another company reads as cross_company.
const std::array<BranchRefusalRule, 12> branchRefusalRules{{
    {{u"hub manager cannot assign courier outside their branch", u"outside branch scope",
      u"only admin or platform_owner can assign branch manager", u"only admin, operation, or platform_owner can move",
      u"only admin, operation, or platform_owner can grant", u"only admin or platform_owner can classify",
      u"actor role cannot assign couriers"},
     u"unauthorized"},
    {{u"target profile must hold hub_manager role", u"target profile must be a courier",
      u"only operation users can be classified"},
     u"wrong_role"},
    {{u"not found, inactive, or disabled", u"actor not found or inactive"}, u"inactive_target"},
    {{u"hub is inactive", u"target hub is inactive"}, u"inactive_hub"},
    {{u"cross-company", u"different compan"}, u"cross_company"},
    {{u"mandatory non-empty reason", u"hq override requires"}, u"override_reason_required"},
    {{u"already have an active branch transfer", u"active branch transfer already exists", u"active branch transfer"},
     u"active_transfer"},
    {{u"cannot receive a cancelled manifest", u"cannot cancel an already received manifest"},
     u"invalid_transfer_status"},
    {{u"must have a branch origin", u"must share one origin branch"}, u"single_origin"},
    {{u"cannot move profile with active workload"}, u"workload_conflict"},
    {{u"must be bounded by a valid ended_at"}, u"expired_helper"},
    {{u"invalid staff_scope", u"dispatch manifest not found", u"target hub not found", u"dispatch target not found"},
     u"not_found"},
}};

// A null failure gives an empty text, which codeOfText reads as "unknown".
QString failureText(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        // Rethrowing is how the type behind an exception_ptr is found out. A backend failure gives
        // its bare message, any other its general text form.
        std::rethrow_exception(failure);
    } catch (const BackendApiException& backendError) {
        return backendError.message();
    } catch (...) {
        return errorTextForm(failure);
    }
}

std::optional<BranchServerException> asBranchServerException(const std::exception_ptr& failure) {
    // Needed because rethrowing a null exception_ptr is undefined.
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const BranchServerException& branchError) {
        // Returned as a copy, so the result does not depend on the caught exception staying alive.
        return branchError;
    } catch (...) {
        return std::nullopt;
    }
}

// Expects text already in lower case. The first matching rule wins: "cannot cancel an already
// received manifest" passes the earlier rules unmatched and gives "invalid_transfer_status".
QString codeOfText(const QString& text) {
    if (text.isEmpty()) return u"unknown"_s;
    for (const BranchRefusalRule& rule : branchRefusalRules)
        for (const char16_t* fragment : rule.fragments)
            if (text.contains(QStringView(fragment))) return QString::fromUtf16(rule.code);
    // Kept apart from the table because it also needs a text to be absent: "hub not found" alone
    // gives "not_found", while a message that names the missing shipment as well stays "unknown".
    if (text.contains(u"hub not found"_s) && !text.contains(u"shipment not found"_s)) return u"not_found"_s;
    return u"unknown"_s;
}

}  // namespace

// The typed failure's code is taken as it is, even one the table does not know; the wording is
// searched only for other failures.
QString branchErrorCode(const std::exception_ptr& failure) {
    if (const std::optional<BranchServerException> branchError = asBranchServerException(failure))
        return branchError->code();
    return codeOfText(failureText(failure).toLower());
}

QString branchCodeMessage(const QString& code) {
    // Starts on the "unknown" entry, so a code without an entry still yields a message.
    const BranchCodeMessage* chosen = &branchCodeMessages.back();
    for (const BranchCodeMessage& entry : branchCodeMessages)
        if (code == QStringView(entry.code)) chosen = &entry;
    // The language is read at each call, so a text fetched earlier does not follow a later switch.
    return QString::fromUtf16(AppLocaleRegistry::isEn() ? chosen->english : chosen->arabic);
}

// A branch failure shows its own message, not the table's text for its code. Any other failure
// gets a table text, "unknown" included, so a caller who needs to tell those apart must check the
// code first.
QString branchUserMessage(const std::exception_ptr& failure) {
    if (const std::optional<BranchServerException> branchError = asBranchServerException(failure))
        return branchError->message();
    return branchCodeMessage(branchErrorCode(failure));
}

// Sets one classifier for the whole app. The lambda captures nothing, so it depends on no object's
// lifetime.
void useBranchErrorMessages() {
    setFriendlyErrorClassifier([](const std::exception_ptr& failure) -> std::optional<QString> {
        // A branch change's own failure always carries a message for the user, also when its code is
        // "unknown"; its text form is no message.
        if (asBranchServerException(failure) || branchErrorCode(failure) != u"unknown"_s)
            return branchUserMessage(failure);
        // No answer, instead of the "unknown" text, keeps failures from elsewhere in the app from
        // being shown as branch failures: "hub is inactive" gets a message here, "connection
        // reset" does not.
        return std::nullopt;
    });
}

}  // namespace tarvo
