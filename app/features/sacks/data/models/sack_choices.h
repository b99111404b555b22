#pragma once

#include <QtCore/QString>

namespace tarvo {

// A WhatsApp group of the company's linked account: its group id and its name.
struct SackGroupChoice {
    QString jid;
    QString name;

    bool operator==(const SackGroupChoice&) const = default;
};

// A courier or a company offered by the registration dialog.
struct SackChoice {
    QString id;
    QString label;

    bool operator==(const SackChoice&) const = default;
};

}  // namespace tarvo
