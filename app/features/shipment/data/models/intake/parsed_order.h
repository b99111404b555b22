#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The fields read from a pasted customer message; what was not found stays empty.
struct ParsedOrder {
    std::optional<QString> name;
    std::optional<QString> phone;        // canonical Egyptian mobile: 01[0125] and 8 digits
    std::optional<QString> secondPhone;  // a second distinct one
    std::optional<QString> address;
    std::optional<QString> governorate;  // canonical Arabic governorate name
    std::optional<QString> area;
    std::optional<double> amount;
    std::optional<QString> notes;        // several joined with " — "
    std::optional<qint64> pieces;

    // Of name, phone, address, place (governorate or else area, counted once), amount and notes.
    int filledCount() const;
    // Nothing found at all, the second phone and pieces included.
    bool isEmpty() const { return filledCount() == 0 && !secondPhone && !pieces; }

    friend bool operator==(const ParsedOrder&, const ParsedOrder&) = default;
};

}  // namespace tarvo
