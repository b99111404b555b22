#pragma once

#include <QtCore/QStringView>
#include <QtCore/qnamespace.h>

class QLabel;
class QLineEdit;
class QStyleOptionViewItem;

namespace tarvo {

// Text that shows data (an e-mail, a tracking number, an amount) or a line in the other language keeps
// its own order inside a page of either direction: its first strong character decides, so an English
// sentence in an Arabic page keeps its full stop at its end. It stands on the page's side all the same,
// so a row of names and numbers in either script lines up along one edge ("Cairo Gadgets" in an Arabic
// list starts on the right like its Arabic neighbours). A text without a strong character (digits and
// punctuation only) keeps the left-to-right order Qt gives it in labels and fields, so a phone number or
// a negative amount reads as written.
//
// Screens call followContentDirection on every label and field that shows data or the other language;
// the shared text blocks (plainLabel, ThemedText, ClampedText, TintedNotice, the data table's cells and
// the line edits of the shared blocks) do so already. The text itself is never changed: no direction
// marks are added, so text() stays what the caller set.
struct ContentDirection {
    Qt::LayoutDirection order;  // in which the characters are laid out
    Qt::LayoutDirection side;   // whose start the text stands at: always the page's

    friend bool operator==(const ContentDirection&, const ContentDirection&) = default;
};
ContentDirection contentDirection(QStringView text, Qt::LayoutDirection page);

// The absolute alignment that puts a text of that logical alignment (leading, trailing) on its side, for
// a painter laid out in the text's order. Centred and absolute alignments come back as they are.
Qt::Alignment placedAlignment(Qt::Alignment logical, const ContentDirection& direction);

// A label or line edit from now on, whatever texts it is given later. Qt orders and places a text with
// a strong character by that character; a label is placed by the page instead, whatever its text, and a
// field's text without one too, so an amount or an English name in an Arabic page starts on the right
// and an empty Arabic field has its caret on the right, where its placeholder stands. Centred and absolute alignments
// are left alone; an alignment set later by the caller is followed. Calling it again changes nothing.
void followContentDirection(QLabel* label);
void followContentDirection(QLineEdit* edit);

// A data table cell about to be drawn: its text takes its own order, while it keeps the place its
// column's alignment gives it in the page, so a column and its heading read along one edge.
void followContentDirection(QStyleOptionViewItem& cell);

}  // namespace tarvo
