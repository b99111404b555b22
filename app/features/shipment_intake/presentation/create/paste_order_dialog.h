#pragma once

#include "features/shipment/data/models/intake/parsed_order.h"
#include "framework/async/debouncer.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;

namespace tarvo {

class AppButton;
class ChunkedTextEdit;
class ThemedText;

// Where a customer's chat message is pasted: it is read once typing pauses, what was understood is shown
// for review, and "Fill the form" closes the dialog with it. It opens filled from the clipboard when
// the clipboard holds a text in which at least two fields are found. Only the first `readCap` characters
// are read, a long text in a worker, so a huge paste never holds up the window.
class PasteOrderDialog : public View {
    Q_OBJECT
public:
    static constexpr int readCap = 10000;
    static constexpr int readInWorkerAbove = 4096;

    explicit PasteOrderDialog(QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override { refresh(); }

private:
    // Replaces the message with the clipboard's text; with `onlyIfEmpty`, only into an empty field and
    // only with a text that looks like an order.
    QCoro::Task<> pasteFromClipboard(bool onlyIfEmpty);
    // Reads the message as it stands now; a newer reading drops this one's result.
    QCoro::Task<> readMessage();
    void refresh();
    // The field grows with its text from its fewest to its most lines.
    void fitMessageHeight();

    ParsedOrder parsed_;
    bool blank_ = true;   // the message read holds nothing but spaces
    bool capped_ = false;
    bool reading_ = false;  // typed, not yet read: nothing to fill with until then
    int readRun_ = 0;
    Debouncer typingPause_;
    ChunkedTextEdit* message_;
    int fewestMessageHeight_;  // as multiLineField sized it; the frame takes what the lines do not
    ThemedText* heading_;
    ThemedText* nothingFound_;
    ThemedText* capNote_;
    QList<std::pair<QWidget*, QLabel*>> rows_;  // name, phone, area, address, amount, pieces, notes
    AppButton* cancel_;
    AppButton* fill_;
};

// Opens the dialog over `context`; the order it understood, nothing when it was closed without one.
QCoro::Task<std::optional<ParsedOrder>> showPasteOrderDialog(QWidget* context);

}  // namespace tarvo
