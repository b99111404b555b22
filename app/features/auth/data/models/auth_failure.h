#pragma once

#include <QtCore/QString>
#include <exception>
#include <string>

namespace tarvo {

// A failed sign-in operation whose message is ready to show, already in the interface language.
class AuthFailure : public std::exception {
public:
    explicit AuthFailure(QString message);

    const QString& message() const { return message_; }
    // The message itself, so every reader of an error's text gets the user message.
    const char* what() const noexcept override { return messageUtf8_.c_str(); }

private:
    QString message_;
    std::string messageUtf8_;
};

}  // namespace tarvo
