#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <exception>
#include <optional>
#include <string>

namespace tarvo {

// The one error of backend calls. Its text form (toString, what) carries only the code, status and
// request id, never the server's message or anything of the request, so it is safe to log.
class BackendApiException : public std::exception {
public:
    // The server's per-field validation texts, in the server's order.
    using FieldErrors = QList<QPair<QString, QStringList>>;

    BackendApiException(std::optional<int> status, QString code, QString message,
                        std::optional<FieldErrors> fieldErrors, std::optional<QString> requestId,
                        bool isOffline, bool isTimeout);

    // The fixed failures: every such failure is an equal error.
    static BackendApiException timeout();       // no complete answer within the time limit
    static BackendApiException offline();       // no answer at all: connection, address or token store
    static BackendApiException staleSession();  // the stored token changed while the request was out
    // A 2xx answer whose body is not JSON.
    static BackendApiException invalidResponse(int status, std::optional<QString> requestId);

    const std::optional<int>& status() const { return status_; }
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }  // Arabic user text
    const std::optional<FieldErrors>& fieldErrors() const { return fieldErrors_; }
    const std::optional<QString>& requestId() const { return requestId_; }
    bool isOffline() const { return isOffline_; }
    bool isTimeout() const { return isTimeout_; }

    // "BackendApiException(code, status=422, requestId=null)".
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const BackendApiException& other) const;

private:
    std::optional<int> status_;
    QString code_;
    QString message_;
    std::optional<FieldErrors> fieldErrors_;
    std::optional<QString> requestId_;
    bool isOffline_;
    bool isTimeout_;
    std::string whatText_;
};

}  // namespace tarvo
