#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// What the registration form holds when the user confirms.
struct SackRegistrationInput {
    std::optional<QString> companyId;
    QString from;
    QString to;
    std::optional<QString> governorate;
    bool usesCodes = false;  // the company's own codes instead of a number of sacks
    QString count;
    QString codes;
    QString price;
    QString parcels;
};

// The message under each field whose check fails, in the current language; empty where it passes. Only
// the shown one of the number and the codes is checked.
struct SackRegistrationProblems {
    QString company;
    QString from;
    QString to;
    QString governorate;
    QString count;
    QString codes;
    QString price;
    QString parcels;

    bool any() const;
};

// The most sacks one registration takes.
inline constexpr qint64 sacksPerRegistration = 200;

SackRegistrationProblems sackRegistrationProblems(const SackRegistrationInput& input);

// The values sent once the checks pass: the codes (empty without the switch), the number of sacks (only
// without codes), the price and the parcels (none when blank).
struct SackRegistrationValues {
    QStringList codes;
    qint64 count = 0;
    std::optional<double> price;
    std::optional<qint64> parcels;
};

SackRegistrationValues sackRegistrationValues(const SackRegistrationInput& input);

}  // namespace tarvo
