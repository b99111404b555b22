#pragma once

#include <QtCore/QStringView>
#include <QtCore/qnamespace.h>

class QLabel;
class QLineEdit;
class QStyleOptionViewItem;

namespace tarvo {

// Text that shows data (an e-mail, a tracking number, an amount) or a line in the other language keeps
// its own direction inside a page of either direction: its first strong character decides, so an English
// sentence in an Arabic page keeps its full stop at its end and starts at the left, as a label places
// it. A text without one (digits and punctuation only, or nothing yet) starts on the page's side, while
// its characters keep the left-to-right order Qt gives them in labels and fields, so a phone number or a
// negative amount reads as written.
//
// Screens call followContentDirection on every label and field that shows data or the other language;
// the shared text blocks (plainLabel, ThemedText, ClampedText, TintedNotice, the data table's cells and
// the line edits of the shared blocks) do so already. The text itself is never changed: no direction
// marks are added, so text() stays what the caller set.
struct ContentDirection {
    Qt::LayoutDirection order;  // in which the characters are laid out
    Qt::LayoutDirection side;   // whose start the text stands at

    friend bool operator==(const ContentDirection&, const ContentDirection&) = default;
};
ContentDirection contentDirection(QStringView text, Qt::LayoutDirection page);

// The absolute alignment that puts a text of that logical alignment (leading, trailing) on its side, for
// a painter laid out in the text's order. Centred and absolute alignments come back as they are.
Qt::Alignment placedAlignment(Qt::Alignment logical, const ContentDirection& direction);

// A label or line edit from now on, whatever texts it is given later. Qt already orders and places a
// text with a strong character by that character; a text without one is placed by the page rather than
// at the left, so an amount in an Arabic page starts on the right and an empty Arabic field has its
// caret on the right, where its placeholder stands. Centred and absolute alignments are left alone; an
// alignment set later by the caller is followed. Calling it again changes nothing.
void followContentDirection(QLabel* label);
void followContentDirection(QLineEdit* edit);

// A data table cell about to be drawn: its text takes its own order, while it keeps the place its
// column's alignment gives it in the page, so a column and its heading read along one edge.
void followContentDirection(QStyleOptionViewItem& cell);

}  // namespace tarvo
