#pragma once

#include <QtCore/QString>
#include <exception>
#include <optional>
#include <string>

namespace tarvo {

// The one failure of a branch change: a branch error code ("workload_conflict", ..., "unknown") and the
// message for the user, already in its final language. Its text form, "BranchServerException(code): "
// and the message, never shows the details.
class BranchServerException : public std::exception {
public:
    BranchServerException(QString code, QString message, std::optional<QString> details = std::nullopt);

    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // The text form of the failure it wraps, or where it arose.
    const std::optional<QString>& details() const { return details_; }

    QString toString() const;
    const char* what() const noexcept override;

private:
    QString code_;
    QString message_;
    std::optional<QString> details_;
    std::string whatText_;
};

// A branch change the server accepted (a 2xx answer) whose result cannot be read: it fails with code
// "unknown", but the change may have been applied, so what shows it is still refreshed.
class BranchResultUnreadable : public BranchServerException {
public:
    using BranchServerException::BranchServerException;
};

}  // namespace tarvo
