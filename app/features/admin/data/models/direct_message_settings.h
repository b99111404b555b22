#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The provider of the customers' direct messages (delivery codes and failed-delivery links) with the
// company's Meta Cloud API settings, as the card edits them. The access token is a secret: it is only
// ever what the user typed, sent once with a save or a test and never read back.
struct DirectMessageSettings {
    static constexpr const char* baileys = "baileys";
    static constexpr const char* metaCloudApi = "meta_cloud_api";
    static constexpr const char* defaultOtpTemplate = "tarvo_delivery_otp";
    static constexpr const char* defaultNdrTemplate = "tarvo_ndr_verify";
    static constexpr const char* defaultLanguage = "ar";

    QString provider = QString::fromLatin1(baileys);
    QString phoneNumberId;
    QString wabaId;
    QString accessToken;
    QString otpTemplate = QString::fromLatin1(defaultOtpTemplate);
    QString ndrTemplate = QString::fromLatin1(defaultNdrTemplate);
    QString language = QString::fromLatin1(defaultLanguage);
    bool hasMetaToken = false;

    // The stored settings: "meta_cloud_api" exactly, else "baileys"; blank template names and language
    // read as their defaults; no token.
    static DirectMessageSettings fromJson(const Json& settings);
    bool usesMeta() const { return provider == QString::fromLatin1(metaCloudApi); }

    // Why a save may not be sent (Meta without a phone number id, or without a token typed or stored).
    std::optional<QString> saveRefusal() const;
    // The PUT body, in the backend's key order; the token only when one was typed.
    Json saveBody(const QString& companyId) const;
    // The test body: the fields the test needs, each Meta field only when not blank. The phone goes as
    // typed (trimmed).
    Json testBody(const QString& companyId, const QString& phone, const QString& templateKind) const;
    // Why a test phone is refused (fewer than 10 characters once trimmed).
    static std::optional<QString> testPhoneRefusal(const QString& phone);
    // The success message of a save with this provider.
    QString savedMessage() const;
};

// How a test message ended, as the answer says.
struct CloudTestResult {
    bool ok = false;
    // The answer's "message", else the fixed text of the outcome.
    QString message;
    QString messageId;

    static CloudTestResult fromJson(const Json& answer);
    // The message and, after a success with an id, "Message ID: " and the id on a second line.
    QString shownText() const;
};

}  // namespace tarvo
