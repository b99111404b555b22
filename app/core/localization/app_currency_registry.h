#pragma once

#include <QtCore/QString>

#include <optional>

namespace tarvo {

// The country and currency in force for code without a screen (printing, spreadsheets, models).
// Starts at Egypt and the Egyptian pound; the region providers keep it up to date. Readable from any
// thread.
class AppCurrencyRegistry {
public:
    struct Codes {
        std::optional<QString> countryCode;
        std::optional<QString> currencyCode;
    };

    static QString countryCode();
    static QString currencyCode();
    // Each given code that is not blank becomes current, trimmed and upper-cased.
    static void update(const Codes& codes);
    static bool isEgypt();
};

}  // namespace tarvo
