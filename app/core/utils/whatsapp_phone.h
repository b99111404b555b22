#pragma once

#include <QtCore/QString>

#include <optional>

namespace tarvo {

// The number part of a WhatsApp click-to-chat link: digits only, with the international dialling code
// added to a local number of the given country (else of the country in force). Empty without digits.
QString formatWhatsAppPhone(const QString& text, const std::optional<QString>& countryCode = std::nullopt);

}  // namespace tarvo
