#pragma once

#include <QtCore/QString>

namespace tarvo {

// What the sign-up form holds, as typed.
struct RegisterFormValues {
    QString companyCode;
    QString role;  // "merchant" or "courier"
    QString fullName;
    QString phone;
    QString email;
    QString password;
    QString storeName;
};

// The message under each field of the sign-up form, in the interface language; empty when it is valid.
struct RegisterFormErrors {
    QString companyCode;
    QString fullName;
    QString phone;
    QString email;
    QString password;
    QString storeName;

    bool any() const;
};

// A code of at least two characters, a name, a valid phone number, an optional well-formed e-mail, a
// password of at least eight characters (untrimmed), and a store name for merchants.
RegisterFormErrors registerFormErrors(const RegisterFormValues& values);

}  // namespace tarvo
