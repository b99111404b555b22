#include "core/services/sync_failure_message.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "core/utils/unsupported_operation_error.h"
#include "framework/async/timeout_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;
using namespace std::chrono_literals;

TEST(SyncFailureMessage, EachKindOfFailureGetsItsReason) {
    const QString unreachable = QStringLiteral("مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.");
    const QString rejected = QStringLiteral("السيستم رفض العملية. راجع بيانات الشحنة وجرب تاني.");
    const BackendApiException refused(422, QStringLiteral("validation_failed"), QStringLiteral("الحالة مش مسموحة"),
                                      std::nullopt, QStringLiteral("req-1"), false, false);
    struct Case {
        const char* name;
        std::exception_ptr error;
        QString reason;
    };
    const Case cases[] = {
        {"unsupported with a message", std::make_exception_ptr(UnsupportedOperationError(QStringLiteral("قديمة"))),
         QStringLiteral("قديمة")},
        {"unsupported without one", std::make_exception_ptr(UnsupportedOperationError(QString())),
         QStringLiteral("العملية دي مش مدعومة. محتاجة مراجعة.")},
        {"unreadable data", std::make_exception_ptr(FormatError(QStringLiteral("بايظة"))), QStringLiteral("بايظة")},
        {"backend offline", std::make_exception_ptr(BackendApiException::offline()), unreachable},
        {"backend time-out", std::make_exception_ptr(BackendApiException::timeout()), unreachable},
        {"backend refusal, its own message unused", std::make_exception_ptr(refused), rejected},
        {"a time limit", std::make_exception_ptr(TimeoutError(5ms)), unreachable},
        {"a socket text", std::make_exception_ptr(std::runtime_error("SocketException: reset by peer")), unreachable},
        {"a client text", std::make_exception_ptr(std::runtime_error("ClientException: gone")), unreachable},
        {"a lookup text", std::make_exception_ptr(std::runtime_error("Failed host lookup: api")), unreachable},
        {"a failed upload", std::make_exception_ptr(StateError(QStringLiteral("upload failed: 500"))), rejected},
        {"a payload of the wrong kind", std::make_exception_ptr(TypeError(QStringLiteral("\"shipmentId\" must be a text"))),
         rejected},
        {"not a std::exception", std::make_exception_ptr(42), rejected},
        {"no error at all", std::exception_ptr(), rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(syncFailureMessage(c.error), c.reason);
    }
}
