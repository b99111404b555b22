#pragma once

#include "features/shipment/data/models/intake/parsed_order.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ThemedText;

// Where a customer's chat message is pasted: it is read while it is typed, what was understood is shown
// for review, and "Fill the form" closes the dialog with it. It opens filled from the clipboard when
// the clipboard holds a text in which at least two fields are found.
class PasteOrderDialog : public View {
    Q_OBJECT
public:
    explicit PasteOrderDialog(QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    // Replaces the message with the clipboard's text; with `onlyIfEmpty`, only into an empty field and
    // only with a text that looks like an order.
    void pasteFromClipboard(bool onlyIfEmpty);
    void refresh();
    // The field grows with its text from its fewest to its most lines.
    void fitMessageHeight();

    ParsedOrder parsed_;
    QPlainTextEdit* message_;
    int fewestMessageHeight_;  // as multiLineField sized it; the frame takes what the lines do not
    ThemedText* heading_;
    ThemedText* nothingFound_;
    QList<std::pair<QWidget*, QLabel*>> rows_;  // name, phone, area, address, amount, pieces, notes
    AppButton* cancel_;
    AppButton* fill_;
};

// Opens the dialog over `context`; the order it understood, nothing when it was closed without one.
QCoro::Task<std::optional<ParsedOrder>> showPasteOrderDialog(QWidget* context);

}  // namespace tarvo
