/*
 * Checks how a failure becomes the text a user reads, in Arabic and English, and how failures are
 * sorted into retryable and notification-only ones. Failures travel as std::exception_ptr, built
 * mostly by plainError and backendError, so the code under test has to find out their type itself.
 * The tests also fix which source of text wins: a classifier in force, the kind of failure,
 * rejected fields, the table of known fragments, and last the cleaned text. A classifier set by a
 * test has to be removed by that test, because the fixture resets only the language and the seller
 * wording.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/business_terms.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/notification_only_failure.h"
#include "core/utils/retryable_connection_error.h"
#include "framework/async/timeout_error.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <chrono>
#include <exception>
#include <stdexcept>

using namespace tarvo;

namespace {

// Stands for a failure that did not come from the backend and can be judged only by its text. The
// text is stored as UTF-8, so Arabic survives only if the reader decodes it as UTF-8 too.
std::exception_ptr plainError(const QString& text) {
    return std::make_exception_ptr(std::runtime_error(text.toStdString()));
}

// Builds a backend failure in which only the status, message and field errors vary. The code
// follows from the status, http_422 for 422 and http_0 when there is none.
std::exception_ptr backendError(std::optional<int> status, const QString& message,
                                std::optional<BackendApiException::FieldErrors> fieldErrors = std::nullopt) {
    return std::make_exception_ptr(
        BackendApiException(status, u"http_%1"_s.arg(status.value_or(0)), message,
                            std::move(fieldErrors), u"req-1"_s, false, false));
}

// The language and the seller wording are process-wide: each test starts and ends in Arabic, plain wording.
class FriendlyErrorMessageTest : public ::testing::Test {
protected:
    // Needed as well as TearDown, because tests outside this fixture also change the language and
    // may run before.
    void SetUp() override { AppLocaleRegistry::update(u"ar"_s); }
    void TearDown() override {
        AppLocaleRegistry::update(u"ar"_s);
        BusinessTerms::setSeller(false);
    }
    // Lets a test switch halfway: the message is worded in the language set at the time of the
    // call, so one exception_ptr can be checked in both.
    static void inEnglish() { AppLocaleRegistry::update(u"en"_s); }
};

}  // namespace

// Several fragments may lead to one message; the six network texts from "failed host lookup" to
// "fetch failed" all do. A fragment added to the message table needs its own row here, with both
// texts.
TEST_F(FriendlyErrorMessageTest, EveryFragmentOfTheMessageTableGivesItsMessageInBothLanguages) {
    // The texts are plain UTF-8 bytes, which is why they go through QString::fromUtf8 before they
    // are used or compared.
    struct Case {
        const char* serverText;
        const char* ar;
        const char* en;
    };
    // Each fragment upper-cased inside other words: matching ignores case and position.
    const Case cases[] = {
        {"SQLSTATE: EMPLOYEES CANNOT APPROVE THEIR OWN PAYROLL (ref 7)",
         "مينفعش تعتمد مرتبك بنفسك. لازم يعتمده مسؤول آخر.",
         "You cannot approve your own payroll record. Another authorized administrator must approve it."},
        {"SQLSTATE: BELONGS TO A DEDICATED DOMAIN WORKFLOW (ref 7)",
         "الحالة دي بتتغير من تطبيق المندوب أو شاشة المرتجعات بس، مش من هنا.",
         "This status can only be updated through the dedicated courier or returns workflow."},
        {"SQLSTATE: MONEY-TERMINAL STATUS (ref 7)",
         "التسليم والتحصيل بيتسجلوا من تطبيق المندوب بس.",
         "Delivery and COD collection statuses must be completed through the courier delivery workflow."},
        {"SQLSTATE: ONLY OPERATIONS STAFF CAN CHANGE SHIPMENT STATUS (ref 7)",
         "مش معاك صلاحية تغير حالة الشحنة. ده متاح للتشغيل والإدارة ومدير الفرع بس.",
         "You do not have permission to change shipment status. Restricted to Operations, Branch Managers, and Admins."},
        {"SQLSTATE: ROLE CANNOT BE GRANTED (ref 7)",
         "حسابك مش مسموحله يعمل حساب بالدور ده.",
         "Your account is not allowed to create an account with this role."},
        {"SQLSTATE: NOT AUTHORIZED TO CREATE USERS (ref 7)",
         "حسابك مش مسموحله يعمل حساب بالدور ده.",
         "Your account is not allowed to create an account with this role."},
        {"SQLSTATE: PICKUP BRANCH MUST BE ACTIVE (ref 7)",
         "فرع الاستلام لازم يكون فرع شغال تبع شركتك.",
         "The pickup branch must be an active branch of your company."},
        {"SQLSTATE: ACTIVE ACTOR PROFILE REQUIRED (ref 7)",
         "حسابك متوقف. كلم الإدارة يشغلوه تاني.",
         "Your account is currently inactive or suspended. Contact your administrator."},
        {"SQLSTATE: WHATSAPP_TEMPLATE_UNKNOWN_PLACEHOLDERS (ref 7)",
         "الرسالة فيها متغيرات مش موجودة. استخدم المتغيرات اللي ظاهرة في المحرر بس.",
         "Template contains unsupported variables. Use only the variables listed in the editor."},
        {"SQLSTATE: WHATSAPP_TEMPLATE_INVALID_PLACEHOLDER_SYNTAX (ref 7)",
         "فيه متغير مكتوب غلط. اكتبه بالشكل ده: {{اسم_المتغير}}",
         "Invalid placeholder syntax. Format variables as {{variable_name}}."},
        {"SQLSTATE: WHATSAPP_TEMPLATE_TOO_LONG (ref 7)",
         "الرسالة طويلة قوي. اختصرها وجرب تاني.",
         "Template exceeds the maximum allowed length. Shorten the message and try again."},
        {"SQLSTATE: WHATSAPP_TEMPLATE_EMPTY (ref 7)",
         "مينفعش تحفظ رسالة فاضية. اكتب الرسالة أو اضغط استعادة الافتراضي.",
         "Template cannot be empty. Enter a message body or restore the default template."},
        {"SQLSTATE: COMPANY ACCESS DENIED (ref 7)",
         "الشحنة دي مش تبع شركتك.",
         "This shipment does not belong to your company workspace."},
        {"SQLSTATE: AUTHENTICATION REQUIRED (ref 7)",
         "انتهت الجلسة. سجل دخول تاني.",
         "Your session has expired. Please sign in again."},
        {"SQLSTATE: API_KEY_PROFILE_NOT_FOUND (ref 7)",
         "بيانات حسابك ناقصة. كلم الإدارة قبل ما تعمل مفتاح API.",
         "Your user profile is incomplete. Contact your administrator before generating an API key."},
        {"SQLSTATE: API_KEY_ACCOUNT_NO_COMPANY (ref 7)",
         "حسابك مش مربوط بشركة. كلم الإدارة قبل ما تعمل مفتاح API.",
         "Your account is not linked to a company workspace."},
        {"SQLSTATE: API_KEY_ACCOUNT_INACTIVE (ref 7)",
         "حسابك متوقف. كلم الإدارة يشغلوه تاني.",
         "Your account is inactive. Contact your administrator."},
        {"SQLSTATE: API_KEY_COMPANY_INACTIVE (ref 7)",
         "الشركة اللي حسابك تبعها مش مفعلة. كلم الإدارة.",
         "The associated company workspace is currently inactive."},
        {"SQLSTATE: API_KEY_PERMISSION_DENIED (ref 7)",
         "مش معاك صلاحية تعمل مفتاح API للشركة دي.",
         "You do not have permission to generate API keys for this company."},
        {"SQLSTATE: PERMISSION DENIED FOR FUNCTION CREATE_INTEGRATION_API_KEY (ref 7)",
         "مش معاك صلاحية تعمل مفتاح API للشركة دي.",
         "You do not have permission to generate API keys for this company."},
        {"SQLSTATE: TARGET STATUS IS REQUIRED (ref 7)",
         "اختار الحالة الأول.",
         "Please select a target status first."},
        {"SQLSTATE: A CLEAR REASON IS REQUIRED (ref 7)",
         "اكتب السبب بوضوح (4 حروف على الأقل).",
         "Provide a clear reason (at least 4 characters) for this status change."},
        {"SQLSTATE: A RESCHEDULED DATE IS REQUIRED (ref 7)",
         "اختار ميعاد التأجيل الأول.",
         "Select a rescheduled delivery date first."},
        {"SQLSTATE: COULD NOT SERIALIZE ACCESS (ref 7)",
         "حالة الشحنة اتغيرت بالفعل. حدث الصفحة وجرب تاني.",
         "Shipment state was updated concurrently. Refresh the page and try again."},
        {"SQLSTATE: DEADLOCK DETECTED (ref 7)",
         "حالة الشحنة اتغيرت بالفعل. حدث الصفحة وجرب تاني.",
         "Shipment state was updated concurrently. Refresh the page and try again."},
        {"SQLSTATE: LOCK TIMEOUT (ref 7)",
         "حالة الشحنة اتغيرت بالفعل. حدث الصفحة وجرب تاني.",
         "Shipment state was updated concurrently. Refresh the page and try again."},
        {"SQLSTATE: INVALID OR INACTIVE COMPANY (ref 7)",
         "كود الشركة غلط أو الشركة مش مفعلة.",
         "Invalid company code or inactive company workspace."},
        {"SQLSTATE: DATABASE ERROR SAVING NEW USER (ref 7)",
         "الحساب ما اتعملش. راجع كود الشركة والبيانات وجرب تاني.",
         "Unable to create account. Verify the company code and submitted details."},
        {"SQLSTATE: INVALID LOGIN CREDENTIALS (ref 7)",
         "رقم الموبايل أو الإيميل أو كلمة السر غلط.",
         "The mobile number, email or password is wrong."},
        {"SQLSTATE: INVALID CREDENTIALS (ref 7)",
         "رقم الموبايل أو الإيميل أو كلمة السر غلط.",
         "The mobile number, email or password is wrong."},
        {"SQLSTATE: EMAIL NOT CONFIRMED (ref 7)",
         "أكد الإيميل الأول وبعدين سجل دخول.",
         "Please verify your email address before signing in."},
        {"SQLSTATE: غير مفعل على تطبيق الموظفين (ref 7)",
         "الحساب ده مش مفعل على تطبيق الموظفين. من لوحة الإدارة افتح الموارد البشرية، وبعدين إدارة الموظفين، وضيف الحساب.",
         "This account is not enabled for the Staff App. Add the employee record under HR > Staff Management."},
        {"SQLSTATE: ملف الموظف غير نشط (ref 7)",
         "ملف الموظف متوقف. كلم الإدارة يشغلوه تاني.",
         "Employee profile is inactive. Contact administration to reactivate it."},
        {"SQLSTATE: TIMED OUT (ref 7)",
         "النت بطيء أو فاصل. جرب تاني.",
         "Connection timed out. Check your internet connection and try again."},
        {"SQLSTATE: CANCELLATION REASON IS REQUIRED (ref 7)",
         "اكتب سبب إلغاء الترحيل الأول.",
         "Enter a dispatch cancellation reason first."},
        {"SQLSTATE: CANCEL DISPATCH BEFORE ADDING (ref 7)",
         "الشيت اترحل للمندوب بالفعل. ألغي الترحيل واكتب السبب قبل ما تعدل.",
         "Runsheet is already dispatched. Cancel dispatch with a documented reason before modifying shipments."},
        {"SQLSTATE: CANCEL DISPATCH BEFORE REMOVING (ref 7)",
         "الشيت اترحل للمندوب بالفعل. ألغي الترحيل واكتب السبب قبل ما تعدل.",
         "Runsheet is already dispatched. Cancel dispatch with a documented reason before modifying shipments."},
        {"SQLSTATE: COURIER CASH LIMIT EXCEEDED (ref 7)",
         "تحصيل الشيت أكبر من حد العهدة بتاع المندوب. سوي العهدة اللي معاه الأول أو زود الحد.",
         "Runsheet COD total exceeds the courier cash custody limit. Settle current custody or adjust the limit."},
        {"SQLSTATE: CASH LIMIT (ref 7)",
         "تحصيل الشيت أكبر من حد العهدة بتاع المندوب. سوي العهدة اللي معاه الأول أو زود الحد.",
         "Runsheet COD total exceeds the courier cash custody limit. Settle current custody or adjust the limit."},
        {"SQLSTATE: SHIPMENT IS NOT DISPATCHED (ref 7)",
         "الشحنة لسه ما اترحلتش للمندوب. رحل شيت التوزيع الأول.",
         "Shipment has not been dispatched yet. Dispatch the runsheet first."},
        {"SQLSTATE: SHIPMENT HAS NO ASSIGNED COURIER (ref 7)",
         "الشحنة مش مع أي مندوب دلوقتي.",
         "No courier is currently assigned to this shipment."},
        {"SQLSTATE: ONLY THE ASSIGNED COURIER (ref 7)",
         "الشحنة دي مش في عهدة المندوب ده.",
         "This shipment is not assigned to the active courier."},
        {"SQLSTATE: NOT THE ASSIGNED COURIER (ref 7)",
         "الشحنة دي مش في عهدة المندوب ده.",
         "This shipment is not assigned to the active courier."},
        {"SQLSTATE: SHIPMENT NOT FOUND (ref 7)",
         "الشحنة مش موجودة أو مش ضمن صلاحياتك.",
         "Shipment not found or outside your authorized scope."},
        {"SQLSTATE: SHIPMENT DETAILS DO NOT MATCH (ref 7)",
         "رقم البوليصة أو آخر 4 أرقام من الموبايل مش مظبوطين.",
         "Waybill number or the last 4 digits of the recipient phone do not match."},
        {"SQLSTATE: INVALID COMPLAINT DETAILS (ref 7)",
         "راجع بيانات الشكوى واكتب التفاصيل بوضوح قبل ما تبعت.",
         "Review the ticket details and provide a clear description before submitting."},
        {"SQLSTATE: UNSUPPORTED COURIER DELIVERY STATUS (ref 7)",
         "الحالة دي مينفعش تتغير من تطبيق المندوب.",
         "The requested status update is not permitted from the courier workflow."},
        {"SQLSTATE: COLLECTED AMOUNT CANNOT BE NEGATIVE (ref 7)",
         "المبلغ المحصل مينفعش يكون بالسالب.",
         "Collected amount cannot be negative."},
        {"SQLSTATE: ACCESS DENIED (ref 7)",
         "مش معاك صلاحية تعمل ده.",
         "Access denied. You do not have permission to perform this operation."},
        {"SQLSTATE: NOT ALLOWED (ref 7)",
         "مش معاك صلاحية تعمل ده.",
         "Access denied. You do not have permission to perform this operation."},
        {"SQLSTATE: MERCHANT MUST CONFIRM INVOICE BEFORE PAYOUT (ref 7)",
         "لازم التاجر يأكد الفاتورة الأول قبل صرف المستحقات.",
         "Merchant confirmation is required on the invoice before releasing payout."},
        {"SQLSTATE: MERCHANT WALLET BALANCE IS NOT ENOUGH (ref 7)",
         "رصيد التاجر مش مكفي لصرف كشف التحصيل.",
         "Insufficient available merchant wallet balance for this payout."},
        {"SQLSTATE: NO UNINVOICED DELIVERED OR RETURNED SHIPMENTS (ref 7)",
         "مفيش شحنات جاهزة لكشف تحصيل في الفترة دي.",
         "No uninvoiced delivered or returned shipments found for the selected period."},
        {"SQLSTATE: NO INSPECTED RETURNS ARE READY (ref 7)",
         "مفيش مرتجعات اتفحصت وجاهزة تتسلم للتاجر.",
         "No inspected returns are currently ready for merchant handoff."},
        {"SQLSTATE: DUPLICATE KEY (ref 7)",
         "ده متسجل بالفعل. راجع الرقم أو الكود وجرب تاني.",
         "A record with this identifier already exists. Verify the code or reference number."},
        {"SQLSTATE: ALREADY EXISTS (ref 7)",
         "ده متسجل بالفعل. راجع الرقم أو الكود وجرب تاني.",
         "A record with this identifier already exists. Verify the code or reference number."},
        {"SQLSTATE: FAILED HOST LOOKUP (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
        {"SQLSTATE: NETWORK IS UNREACHABLE (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
        {"SQLSTATE: NETWORK REQUEST FAILED (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
        {"SQLSTATE: CONNECTION REFUSED (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
        {"SQLSTATE: XMLHTTPREQUEST ERROR (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
        {"SQLSTATE: FETCH FAILED (ref 7)",
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverText);
        // The status matters: with 400 the message is read, while a server error such as 503 would
        // give the fallback without a look at the text.
        const auto error = backendError(400, QString::fromUtf8(c.serverText));
        // Set again for each row, because the row before has left the language in English.
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(friendlyErrorMessage(error), QString::fromUtf8(c.ar));
        AppLocaleRegistry::update(u"en"_s);
        EXPECT_EQ(friendlyErrorMessage(error), QString::fromUtf8(c.en));
    }
}

// The table is searched from the top and the first fragment found decides. A fragment that
// contains another must therefore stand above it, or its own message could never appear.
TEST_F(FriendlyErrorMessageTest, EarlierRowsWinAndPartialFragmentsDoNotMatch) {
    inEnglish();
    struct Case {
        const char* text;
        const char* expected;
    };
    // "Company Access Denied for shipment 12" contains both "company access denied" and "access
    // denied", and gets the message of the longer one. "Courier CASH LIMIT reached" lacks the word
    // "exceeded" of the longer fragment, so the shorter "cash limit" catches it.
    const Case cases[] = {
        {"Company Access Denied for shipment 12", "This shipment does not belong to your company workspace."},
        {"Access denied", "Access denied. You do not have permission to perform this operation."},
        {"Courier CASH LIMIT reached", "Runsheet COD total exceeds the courier cash custody limit. Settle current custody or adjust the limit."},
        {"Invalid or inactive company CODE", "Invalid company code or inactive company workspace."},
        // Without "required" the reason row does not apply and the text is shown as it came.
        {"Please give a clear reason next time", "Please give a clear reason next time"},
        // The payroll row comes before the transition sentence.
        {"Employees cannot approve their own payroll: Illegal shipment status transition delivered -> created",
         "You cannot approve your own payroll record. Another authorized administrator must approve it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // These are plain errors, where the test above uses backend errors, so the table is shown
        // to serve both kinds.
        EXPECT_EQ(friendlyErrorMessage(plainError(c.text)), QString::fromUtf8(c.expected));
    }
}

TEST_F(FriendlyErrorMessageTest, AnIllegalTransitionNamesBothStatusesByTheirLabels) {
    // Written untidily to show what the parser accepts: mixed case, two blanks before the first
    // status and none around the arrow. The codes delivered and out_for_delivery must still be
    // split and turned into labels of the current language.
    const auto error = backendError(422, u"illegal SHIPMENT status transition  delivered->out_for_delivery"_s);
    EXPECT_EQ(friendlyErrorMessage(error), u"مينفعش الشحنة تتنقل من \"تم التسليم\" لـ \"مع المندوب\"."_s);
    inEnglish();
    EXPECT_EQ(friendlyErrorMessage(error), u"Cannot transition shipment status from \"Delivered\" to \"Out for Delivery\"."_s);
    // The same sentence with blanks around the arrow; they must not end up in the status codes, or
    // the label lookup would miss.
    EXPECT_EQ(friendlyErrorMessage(backendError(422, u"Illegal shipment status transition delivered -> created"_s)),
              u"Cannot transition shipment status from \"Delivered\" to \"Created\"."_s);
}

TEST_F(FriendlyErrorMessageTest, ConnectionFailuresHaveTheirOwnMessagesWhateverTheFallback) {
    const auto offline = std::make_exception_ptr(BackendApiException::offline());
    const auto timeout = std::make_exception_ptr(BackendApiException::timeout());
    EXPECT_EQ(friendlyErrorMessage(offline), u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s);
    EXPECT_EQ(friendlyErrorMessage(timeout), u"النت بطيء أو فاصل. جرب تاني."_s);
    inEnglish();
    // The fallback describes the action that failed, but a lost connection has a more useful
    // answer, so the text passed in is ignored here.
    EXPECT_EQ(friendlyErrorMessage(offline, u"Saving failed"_s),
              u"Unable to reach the server. Check your internet connection and try again."_s);
    // In English this differs from the table's message for "timed out", which begins "Connection
    // timed out". In Arabic both share one text, so only the English check can tell the two paths
    // apart.
    EXPECT_EQ(friendlyErrorMessage(timeout, u"Saving failed"_s), u"The request timed out. Please try again."_s);
    // A time limit of our own reads as a lost connection too.
    EXPECT_EQ(friendlyErrorMessage(std::make_exception_ptr(TimeoutError(std::chrono::seconds(8)))),
              u"Connection timed out. Check your internet connection and try again."_s);
}

TEST_F(FriendlyErrorMessageTest, FailuresThatSayNothingUsefulGiveTheFallback) {
    struct Case {
        const char* name;
        std::exception_ptr error;
    };
    // "Invalid credentials" has a message in the table, so the first row shows that the status 503
    // is judged before the text. The thrown 42 is no std::exception and is reached only by a
    // catch-all handler. A null pointer must be sorted out before any rethrow, since rethrowing it
    // is undefined. The text of two diacritics is not blank as it arrives but is empty once
    // cleaned.
    const Case cases[] = {
        {"server error, whatever its message", backendError(503, u"Invalid credentials"_s)},
        {"stale session (no status)", std::make_exception_ptr(BackendApiException::staleSession())},
        {"no error", nullptr},
        {"not a std::exception", std::make_exception_ptr(42)},
        {"blank text", plainError(u"   "_s)},
        {"only diacritics", plainError(u"\u064B\u0650"_s)},
        {"a reader's format error", std::make_exception_ptr(FormatError(u"bad ISO 8601 text"_s))},
        {"a reader's type error", std::make_exception_ptr(TypeError(u"\"id\" must be an integer"_s))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(friendlyErrorMessage(c.error), u"حصلت مشكلة. جرب تاني."_s);
        // The caller's fallback comes back as given, in whatever language it was written. Here it
        // is English while the app is in Arabic, and further down the other way round.
        EXPECT_EQ(friendlyErrorMessage(c.error, u"Could not save"_s), u"Could not save"_s);
        inEnglish();
        EXPECT_EQ(friendlyErrorMessage(c.error), u"An unexpected error occurred. Please try again."_s);
        EXPECT_EQ(friendlyErrorMessage(c.error, u"تعذر الحفظ"_s), u"تعذر الحفظ"_s);
    }
}

TEST_F(FriendlyErrorMessageTest, RejectedAccountFieldsExplainThemselves) {
    inEnglish();
    using Fields = BackendApiException::FieldErrors;
    struct Case {
        const char* name;
        // Pairs a field name with its texts. The list of texts may be empty, which must count as
        // if the field had not been rejected.
        Fields fields;
        QString expected;
    };
    // A field is known by its full name or by the part after a dot, so "data.email" counts as the
    // e-mail while "backup_email" does not, and its text is shown as it came. The row "nested
    // e-mail taken" also has a name field without texts, which is passed over. In the row "length"
    // the second text, "at least 12", does not change the answer.
    const Case cases[] = {
        {"nested e-mail taken", {{u"name"_s, {}}, {u"data.email"_s, {u"The email has already been taken."_s}}},
         u"This email already belongs to another Tarvo account. Every account (courier, merchant or staff) needs its own email."_s},
        {"malformed e-mail", {{u"email"_s, {u"The email must be a VALID EMAIL address."_s}}},
         u"The email is not valid. Write it like name@example.com."_s},
        {"confirmation", {{u"password"_s, {u"The password confirmation does not match."_s}}},
         u"The password confirmation does not match."_s},
        {"length", {{u"password"_s, {u"The password must be at least 8 characters."_s, u"at least 12"_s}}},
         u"The password needs at least 8 characters."_s},
        // A key that only ends in the name without the dot is another field.
        {"another field", {{u"backup_email"_s, {u"The value has already been taken."_s}}},
         u"The value has already been taken."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The general message is the same in each row and appears in no expected text, so an
        // answer that ignored the fields would fail.
        EXPECT_EQ(friendlyErrorMessage(backendError(422, u"The given data was invalid."_s, c.fields)), c.expected);
    }
    AppLocaleRegistry::update(u"ar"_s);
    // The general message is empty here and the field text is only a fragment of the usual
    // sentence, so the Arabic answer has to come from the field alone.
    EXPECT_EQ(friendlyErrorMessage(backendError(422, {}, Fields{{u"email"_s, {u"has already been taken"_s}}})),
              u"الإيميل ده مستخدم في حساب تاني على ترفو. كل حساب (مندوب أو تاجر أو موظف) محتاج إيميل مختلف."_s);
}

TEST_F(FriendlyErrorMessageTest, TheFirstFieldTextOutranksTheGeneralMessage) {
    inEnglish();
    using Fields = BackendApiException::FieldErrors;
    // The phone field has no texts and is passed over, so the text of the code field is the first
    // one. It contains "duplicate key" and gets that message from the table. The name field and
    // the general message both say "Invalid credentials", so reading either of them instead would
    // give the login message and fail.
    const Fields fields{{u"phone"_s, {}}, {u"code"_s, {u"Duplicate key value violates unique constraint"_s}},
                        {u"name"_s, {u"Invalid credentials"_s}}};
    EXPECT_EQ(friendlyErrorMessage(backendError(422, u"Invalid credentials"_s, fields)),
              u"A record with this identifier already exists. Verify the code or reference number."_s);
    // With no field texts the message is read.
    EXPECT_EQ(friendlyErrorMessage(backendError(422, u"Invalid credentials"_s, Fields{{u"phone"_s, {}}})),
              u"The mobile number, email or password is wrong."_s);
}

// A text no rule recognises is still shown, since the server's own words tell the user more than
// the fallback. Only wrapping and marks are removed from it.
TEST_F(FriendlyErrorMessageTest, UnmatchedTextsAreShownCleanedInTheServersWords) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString expected;
    };
    // Cleaning removes the "Exception: " prefix, blanks at both ends and Arabic diacritics, so
    // "الشُّحنة" loses its shadda and damma. Matching ignores case, but the text shown must keep
    // it: "Branch Is Closed Today" may not come back in lower case.
    const Case cases[] = {
        {"plain error wrapping", plainError(u"Exception: الفرع مقفول النهارده"_s), u"الفرع مقفول النهارده"_s},
        {"diacritics and blanks", plainError(u"  الشُّحنة مقفولة  "_s), u"الشحنة مقفولة"_s},
        {"server message kept in its case", backendError(409, u" Branch Is Closed Today "_s), u"Branch Is Closed Today"_s},
        {"the client's Arabic default text", backendError(404, u"اللي بتدور عليه مش موجود."_s), u"اللي بتدور عليه مش موجود."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(friendlyErrorMessage(c.error), c.expected);
    }
}

TEST_F(FriendlyErrorMessageTest, TableMessagesFollowTheSellerWordingButServerTextsDoNot) {
    BusinessTerms::setSeller(true);
    // Compares with the plain wording that the table test expects for the same fragment. It fixes
    // only that the seller wording differs, not what it says.
    EXPECT_NE(friendlyErrorMessage(plainError(u"shipment has no assigned courier"_s)), u"الشحنة مش مع أي مندوب دلوقتي."_s);
    // This text holds the same word "المندوب" but matches no row. It is the server's text, so the
    // replacement of terms must not touch it.
    EXPECT_EQ(friendlyErrorMessage(plainError(u"المندوب مش موجود"_s)), u"المندوب مش موجود"_s);
}

TEST(RetryableConnectionError, OnlyLostOrSlowConnectionsCount) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool retryable;
    };
    // Backend errors are judged by their kind and not by their words: "connection reset" with
    // status 500 and "timed out" with 422 mean that the server did answer, so they do not count.
    // For plain errors the text is all there is, and it is matched without regard to case.
    const Case cases[] = {
        {"offline", std::make_exception_ptr(BackendApiException::offline()), true},
        {"timeout", std::make_exception_ptr(BackendApiException::timeout()), true},
        {"our own time limit", std::make_exception_ptr(TimeoutError(std::chrono::seconds(8))), true},
        {"connection reset", plainError(u"Connection reset by peer"_s), true},
        {"connection closed", plainError(u"Connection closed before full header was received"_s), true},
        {"timed out", plainError(u"Operation TIMED OUT"_s), true},
        {"host lookup", plainError(u"Failed host lookup: 'api.tarvo.app'"_s), true},
        {"server error", backendError(500, u"connection reset"_s), false},
        {"validation", backendError(422, u"timed out"_s), false},
        {"stale session", std::make_exception_ptr(BackendApiException::staleSession()), false},
        {"other failure", plainError(u"boom"_s), false},
        {"no error", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isRetryableConnectionError(c.error), c.retryable);
    }
}

TEST(NotificationOnlyFailure, OnlyNotificationTextsCountAndNeverABackendError) {
    // The first two texts name no failure of the shipment itself, only of the messaging, while
    // "Shipment not found" concerns the shipment and must not count.
    EXPECT_TRUE(isNotificationOnlyFailure(plainError(u"WhatsApp outbox unavailable"_s)));
    EXPECT_TRUE(isNotificationOnlyFailure(plainError(u"Baileys session closed"_s)));
    EXPECT_FALSE(isNotificationOnlyFailure(plainError(u"Shipment not found"_s)));
    // The text alone would qualify, but a backend error means that the request itself failed.
    // Taking it for a notification problem would let a caller report a change as saved when it was
    // not.
    EXPECT_FALSE(isNotificationOnlyFailure(backendError(502, u"notification failed"_s)));
    EXPECT_FALSE(isNotificationOnlyFailure(nullptr));

    // This test runs outside the fixture, so it sets the language by hand and ends in Arabic, the
    // language the fixture also restores.
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(shipmentSavedNotificationFailedMessage(),
              u"Shipment status updated, but customer notification could not be delivered."_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(shipmentSavedNotificationFailedMessage(), u"تم تحديث حالة الشحنة، بس رسالة العميل ما اتبعتتش."_s);
}

TEST_F(FriendlyErrorMessageTest, AClassifierInForceAnswersFirstAndLeavesTheRestToTheRules) {
    const std::exception_ptr known = backendError(422, u"hub is inactive"_s);
    const std::exception_ptr other = backendError(422, u"The zone is closed"_s);
    // The classifier gets the failure unopened and answers with a text or with nothing. Nothing
    // means that it does not know the failure, and the ordinary rules go on as if no classifier
    // were set.
    setFriendlyErrorClassifier([](const std::exception_ptr& error) -> std::optional<QString> {
        try {
            // An exception_ptr cannot be inspected directly, so it is rethrown and caught by type.
            // The catch-all after it keeps other types from escaping into the caller.
            std::rethrow_exception(error);
        } catch (const BackendApiException& backend) {
            if (backend.message().contains(u"inactive"_s)) return u"الفرع ده مش شغال."_s;
        } catch (...) {
        }
        return std::nullopt;
    });
    EXPECT_EQ(friendlyErrorMessage(known), u"الفرع ده مش شغال."_s);
    // The classifier finds no "inactive" in this message and gives nothing, so the text comes back
    // cleaned, as without a classifier.
    EXPECT_EQ(friendlyErrorMessage(other), u"The zone is closed"_s);
    // The classifier above rethrows what it is given, and rethrowing a null pointer is undefined,
    // so the null case has to be answered before the classifier is asked.
    EXPECT_EQ(friendlyErrorMessage(std::exception_ptr()), defaultFriendlyFallback()) << "no failure asks nobody";
    // The classifier would otherwise stay in force for later tests. The checks before this do not
    // stop the test when they fail, so the reset is still reached.
    setFriendlyErrorClassifier({});
    // The same failure now gets the server's own words, which shows both that the classifier is
    // gone and that no table row matches this text.
    EXPECT_EQ(friendlyErrorMessage(known), u"hub is inactive"_s);
}
