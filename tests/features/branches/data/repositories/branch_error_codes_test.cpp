/*
 * Checks the way from a failure to the words a user reads. The failure's text is matched against
 * ordered rules that give a branch code, the code is turned into a message in the app's current
 * language, and the general friendly message function can be told to use these branch messages
 * too. A BranchServerException skips the matching, since it brings its own code and message. The
 * language and the friendly message classifier are shared by the whole process, so the fixture
 * resets both after each test.
 */
#include "features/branches/data/repositories/branch_error_codes.h"

#include "core/localization/app_locale_registry.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/friendly_error_message.h"
#include "features/branches/data/models/branch_server_exception.h"
#include "framework/async/timeout_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvo;

namespace {

// The status also goes into the error's code, as 422 gives "http_422", so the error holds more
// text than the server message that the rules are meant to read.
std::exception_ptr refusal(const QString& serverMessage, int status = 422) {
    return std::make_exception_ptr(BackendApiException(status, u"http_%1"_s.arg(status), serverMessage, std::nullopt,
                                                       u"req-42501"_s, false, false));
}

// Carries the same words in an ordinary exception, to show that the matching doesn't depend on the
// backend's exception type.
std::exception_ptr plainFailure(const QString& text) {
    return std::make_exception_ptr(std::runtime_error(text.toStdString()));
}

class BranchErrorCodesTest : public ::testing::Test {
protected:
    // Runs after a failed assertion as well. Without the empty classifier, a repeated or shuffled
    // run could reach the friendly message test with the branch messages already in use, and its
    // first expectation would fail.
    void TearDown() override {
        AppLocaleRegistry::update(u"ar"_s);
        setFriendlyErrorClassifier({});
    }
};

}  // namespace

TEST_F(BranchErrorCodesTest, EveryRefusalFragmentGivesItsCodeWhateverTheLetterCase) {
    const struct {
        // Small differences in wording change the code. "Only admin or platform_owner can
        // classify" is about the caller and gives unauthorized, while "Only operation users can be
        // classified" is about the target and gives wrong_role. "Hub not found" gives not_found
        // alone but unknown next to "Shipment not found", whereas "Target hub not found" keeps
        // not_found even then. Keep such pairs in mind when adding or moving a rule.
        const char* text;
        const char* code;
    } cases[] = {
        {"Hub manager cannot assign courier outside their branch", "unauthorized"},
        {"Shipment is OUTSIDE BRANCH SCOPE", "unauthorized"},
        {"Only admin or platform_owner can assign branch manager", "unauthorized"},
        {"Only admin, operation, or platform_owner can move staff", "unauthorized"},
        {"Only admin, operation, or platform_owner can grant help", "unauthorized"},
        {"only admin or platform_owner can classify", "unauthorized"},
        {"Actor role cannot assign couriers", "unauthorized"},
        {"Target profile must hold hub_manager role", "wrong_role"},
        {"Target profile must be a courier", "wrong_role"},
        {"Only operation users can be classified", "wrong_role"},
        {"Profile not found, inactive, or disabled", "inactive_target"},
        {"Actor not found or inactive", "inactive_target"},
        {"Hub is inactive", "inactive_hub"},
        {"Target hub is inactive", "inactive_hub"},
        {"Cross-Company assignment", "cross_company"},
        {"Origin branch belongs to a different company", "cross_company"},
        {"Requires a mandatory non-empty reason", "override_reason_required"},
        {"HQ override requires a reason", "override_reason_required"},
        {"Shipments already have an active branch transfer", "active_transfer"},
        {"An active branch transfer already exists", "active_transfer"},
        {"Cannot receive a cancelled manifest", "invalid_transfer_status"},
        {"Cannot cancel an already received manifest", "invalid_transfer_status"},
        {"Shipments must have a branch origin", "single_origin"},
        {"Shipments must share one origin branch", "single_origin"},
        {"Cannot move profile with active workload", "workload_conflict"},
        {"Help must be bounded by a valid ended_at", "expired_helper"},
        {"Invalid staff_scope value", "not_found"},
        {"Dispatch manifest not found", "not_found"},
        {"Target hub not found", "not_found"},
        {"Dispatch target not found", "not_found"},
        {"Hub not found", "not_found"},
        // The order decides: an earlier rule wins over a later one.
        {"Different company: shipments must share one origin branch", "cross_company"},
        {"Target hub not found; shipment not found", "not_found"},
        {"Shipment not found", "unknown"},
        {"Shipment not found and hub not found", "unknown"},
        {"The courier is off duty", "unknown"},
        {"", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text goes through both exception types and must give the same code.
        EXPECT_EQ(branchErrorCode(refusal(QString::fromUtf8(c.text))), QString::fromUtf8(c.code));
        EXPECT_EQ(branchErrorCode(plainFailure(QString::fromUtf8(c.text))), QString::fromUtf8(c.code));
    }
}

TEST_F(BranchErrorCodesTest, OnlyTheServersWordsCountNeverTheBackendErrorsTextForm) {
    // The text form holds "http_422" and the request id, the message does not.
    EXPECT_EQ(branchErrorCode(refusal(u"Only admin or platform_owner can classify"_s)), u"unauthorized"_s);
    // The status alone decides nothing: a 403 whose words match no rule stays unknown instead of
    // becoming unauthorized.
    EXPECT_EQ(branchErrorCode(refusal(u"Nothing to see"_s, 403)), u"unknown"_s);
    // Rethrowing a null exception_ptr is undefined behaviour, so this case has to be answered
    // before the failure is unpacked.
    EXPECT_EQ(branchErrorCode(std::exception_ptr()), u"unknown"_s);
    EXPECT_EQ(branchErrorCode(std::make_exception_ptr(TimeoutError(std::chrono::milliseconds(20)))), u"unknown"_s);
    // An int doesn't derive from std::exception, so a handler for that type alone would let it
    // escape.
    EXPECT_EQ(branchErrorCode(std::make_exception_ptr(42)), u"unknown"_s);
}

TEST_F(BranchErrorCodesTest, MessagesFollowTheLanguageButABranchFailureKeepsItsOwn) {
    // Its code comes from the exception itself: no rule has to find workload_conflict in the
    // Arabic message or in the details.
    const std::exception_ptr own =
        std::make_exception_ptr(BranchServerException(u"workload_conflict"_s, u"عليه عهدة"_s, u"move: 422"_s));
    for (const char* language : {"ar", "en", "fr"}) {
        SCOPED_TRACE(language);
        AppLocaleRegistry::update(QString::fromLatin1(language));
        // The registry decides what "fr" resolves to, so the expectation asks it instead of
        // comparing the language name. Whatever the answer, the message is either the English or
        // the Arabic one.
        const bool english = AppLocaleRegistry::isEn();
        EXPECT_EQ(
            branchUserMessage(std::exception_ptr()),
            english ? u"Unable to complete branch operation. Please try again."_s : u"العملية منفعتش. جرب تاني."_s);
        EXPECT_EQ(branchUserMessage(refusal(u"CROSS-COMPANY"_s)), english
                                                                      ? u"Cross-company operations are not permitted."_s
                                                                      : u"مينفعش تعمل ده بين شركتين مختلفتين."_s);
        EXPECT_EQ(branchErrorCode(own), u"workload_conflict"_s);
        // The message was worded when the failure was made, so it stays Arabic while the language
        // changes around it.
        EXPECT_EQ(branchUserMessage(own), u"عليه عهدة"_s);
    }
    // The text form joins the code and the message in UTF-8. The details are left out, so they
    // don't show up wherever what() is printed.
    const BranchServerException shown(u"unknown"_s, u"حصلت مشكلة، جرب تاني."_s, u"details stay out"_s);
    EXPECT_STREQ(shown.what(), "BranchServerException(unknown): حصلت مشكلة، جرب تاني.");
}

TEST_F(BranchErrorCodesTest, EveryCodeHasItsMessageInBothLanguagesAndAnUnknownCodeReadsAsUnknown) {
    const struct {
        // The table also holds invalid_branch_assignment, which none of the refusal texts above
        // produces; the repository's own scope check raises it. "no_such_code" must read exactly
        // like "unknown", so a code without a message of its own still gives the user a sentence.
        const char* code;
        const char* english;
        const char* arabic;
    } cases[] = {
        {"unauthorized", "You do not have permission to perform this branch action.",
         "معندكش صلاحية تعمل ده في الفرع."},
        {"wrong_role", "The selected account does not hold the required role for this action.",
         "الحساب ده دوره ميسمحش بكده."},
        {"inactive_target", "The selected account does not exist or is inactive.", "الحساب ده مش موجود أو مش شغال."},
        {"inactive_hub", "The selected branch is currently inactive.", "الفرع ده مش شغال."},
        {"cross_company", "Cross-company operations are not permitted.", "مينفعش تعمل ده بين شركتين مختلفتين."},
        {"override_reason_required", "Assigning outside the home branch requires a documented override reason.",
         "التعيين برا الفرع محتاج سبب واضح."},
        {"active_transfer",
         "Shipment belongs to an active inter-branch transfer. Receive or cancel the manifest first.",
         "الشحنة على تحويل بين الفروع لسه مفتوح. استلم المانيفست أو الغيه الأول."},
        {"invalid_transfer_status", "Current manifest status does not allow this action.",
         "المانيفست ده اتستلم أو اتلغى، فمينفعش تعمل كده."},
        {"single_origin",
         "A transfer manifest must originate from a single branch; all shipments must be held at the same origin hub.",
         "المانيفست لازم يطلع من فرع واحد: كل الشحنات لازم تكون على عهدة نفس الفرع."},
        {"workload_conflict", "Cannot reassign account while active runsheets or shipments remain in custody.",
         "مينفعش تنقل الحساب وعليه عهدة مفتوحة (شيتات أو شحنات)."},
        {"expired_helper", "Temporary branch assignment end date must be after the start date.",
         "المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."},
        {"invalid_branch_assignment", "Invalid branch assignment. Verify the branch and account details.",
         "التعيين ده مش صح. راجع الفرع والحساب."},
        {"not_found", "The requested record was not found or is outside your permissions.",
         "الحاجة دي مش موجودة أو مش من صلاحياتك."},
        {"unknown", "Unable to complete branch operation. Please try again.", "العملية منفعتش. جرب تاني."},
        {"no_such_code", "Unable to complete branch operation. Please try again.", "العملية منفعتش. جرب تاني."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The language is read when the message is asked for, so switching it between two calls
        // with the same code is enough to change the text.
        AppLocaleRegistry::update(u"en"_s);
        EXPECT_EQ(branchCodeMessage(QString::fromUtf8(c.code)), QString::fromUtf8(c.english));
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(branchCodeMessage(QString::fromUtf8(c.code)), QString::fromUtf8(c.arabic));
    }
}

TEST_F(BranchErrorCodesTest, FriendlyMessagesShowBranchRefusalsOnceTheBranchMessagesAreInUse) {
    AppLocaleRegistry::update(u"en"_s);
    // The same failure is asked about before and after the branch messages are put in use, so the
    // only thing that can change its text is that call.
    const std::exception_ptr crossCompany = refusal(u"Origin branch belongs to a different company"_s);
    const std::exception_ptr offline = std::make_exception_ptr(BackendApiException::offline());
    // It has the same code as the offline failure but must be treated differently: a branch
    // exception brings a message meant for the user, while an unmatched backend error only has the
    // catch-all text.
    const std::exception_ptr unknownBranch =
        std::make_exception_ptr(BranchServerException(u"unknown"_s, u"حصلت مشكلة، جرب تاني."_s, u"x"_s));
    const QString unreachable = u"Unable to reach the server. Check your internet connection and try again."_s;
    // The general rules pass the server's own words through for this refusal.
    EXPECT_EQ(friendlyErrorMessage(crossCompany), u"Origin branch belongs to a different company"_s)
        << "without the branch messages the general rules apply";

    // Takes effect for the whole process until the fixture's TearDown clears the classifier.
    useBranchErrorMessages();
    EXPECT_EQ(friendlyErrorMessage(crossCompany), u"Cross-company operations are not permitted."_s);
    // The branch text for unknown would only say that the operation failed, hiding that the
    // connection is the cause.
    EXPECT_EQ(friendlyErrorMessage(offline), unreachable) << "an unknown code leaves the general rules";
    EXPECT_EQ(friendlyErrorMessage(unknownBranch), u"حصلت مشكلة، جرب تاني."_s)
        << "a branch failure shows its message, never its text form";
    // A null failure has neither a code nor words, so the general fallback still answers it with
    // the branch messages in use.
    EXPECT_EQ(friendlyErrorMessage(std::exception_ptr()), u"An unexpected error occurred. Please try again."_s);
}
