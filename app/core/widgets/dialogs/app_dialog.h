#pragma once

#include "core/widgets/dialogs/app_dialog_size.h"

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class PlaceholderArtwork;

// What a dialog frame shows and how it may be closed.
struct AppDialogParts {
    QString title;
    QString subtitle;
    QWidget* content = nullptr;
    QList<QWidget*> actions;
    AppDialogSize size = AppDialogSize::md;
    bool scrollable = true;
    QIcon headerIcon;
    std::optional<quint32> headerColor;
    bool destructive = false;
    bool closeButton = true;
    // A press on the dimmed room around the card (or Escape) closes the dialog without a value.
    bool barrierDismissible = true;
};

// The frame of every modal question and form: a card with a header (tinted icon tile, title,
// subtitle, close button), the content and a wrapping row of actions, over a dimmed cover of the
// window it belongs to. It is window-modal and never blocks in a nested event loop: open it and
// receive the value it is closed with through a callback or by awaiting show().
class AppDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr quint32 destructiveRed = 0xFFEF4444;

    AppDialog(QWidget* context, AppDialogParts parts);
    ~AppDialog() override;

    // Opens the dialog window-modal; `onClosed` gets the closing value, nullopt when closed without one.
    void openWith(std::function<void(std::optional<QVariant>)> onClosed);
    // Opens a dialog with scrollable content and a close button exactly when barrier-dismissible.
    static QCoro::Task<std::optional<QVariant>> show(QWidget* context, const QString& title, QWidget* content,
                                                     QList<QWidget*> actions, AppDialogParts options = {});
    // Opens a dialog of exactly these parts and completes with its closing value.
    static QCoro::Task<std::optional<QVariant>> run(QWidget* context, AppDialogParts parts);
    // Closes the dialog that holds `inside` (an action or the content) with the value.
    static void closeWith(QWidget* inside, QVariant value);
    void closeWithValue(QVariant value);
    void dismiss();

    // The card width for a size on a screen of that width: the screen minus 32 under 600.
    static int widthFor(AppDialogSize size, int screenWidth);
    // The tint of the header icon: the header colour, else red when destructive, else the primary.
    static quint32 headerTint(const AppDialogParts& parts);

    QWidget* card() const { return card_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    void coverWindow();

    AppDialogParts parts_;
    QWidget* cover_;
    QWidget* card_;
    std::optional<QVariant> value_;
    std::function<void(std::optional<QVariant>)> onClosed_;
};

}  // namespace tarvo
