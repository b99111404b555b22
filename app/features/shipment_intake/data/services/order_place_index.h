#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// A place of Egypt as the order parser finds it: a governorate, and an area of it unless the entry
// names the governorate itself.
struct OrderPlace {
    QString governorate;  // canonical Arabic name
    std::optional<QString> area;

    friend bool operator==(const OrderPlace&, const OrderPlace&) = default;
};

// The place a text names, over the Egypt location tables and a few common short forms: an area wins
// over a governorate, a longer phrase (up to four words) over a shorter one, the leftmost over the
// rest; an area name shared by several governorates counts only when the governorate named in the same
// text settles it. Single words too vague to be a place ("شرق", "السلام") never count alone.
std::optional<OrderPlace> findOrderPlace(const QString& text);
// The same over words already split by orderWords.
std::optional<OrderPlace> findOrderPlaceIn(const QStringList& words);

}  // namespace tarvo
