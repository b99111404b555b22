#pragma once

#include "core/theme/app_palette.h"
#include "core/widgets/dialogs/app_dialog_size.h"

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <any>
#include <functional>
#include <optional>
#include <variant>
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
    // Escape closes it even where a press outside does not: it acts as the close button.
    bool escapeCloses = false;
    // A sheet slid up from the window's bottom edge: 12 pixels in from it and the sides, 78 % of the
    // window's height and at most 560 wide. The content is the whole card (no header, actions or scroll).
    bool bottomSheet = false;
};

// The frame of every modal question and form: a card with a header (tinted icon tile, title,
// subtitle, close button), the content and a wrapping row of actions, over a dimmed cover of the
// window it belongs to. The cover is drawn inside that window (it takes every press on the window,
// and Tab stays in the dialog), so it looks the same with and without a compositor; it never blocks
// in a nested event loop. A dialog's result
// is typed: the opener awaits run<T>() or show<T>() and an action or the content closes it with a T:
//   // in the form: AppDialog::closeWith(this, PrintOptions{paper, copies});
//   std::optional<PrintOptions> chosen = co_await AppDialog::run<PrintOptions>(context, std::move(parts));
class AppDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr quint32 destructiveRed = AppPalette::red500;

    AppDialog(QWidget* context, AppDialogParts parts);
    ~AppDialog() override;

    // Opens a dialog of exactly these parts and completes with the value it is closed with, nothing when
    // it is closed without one. The value must be of type T.
    template <typename T = std::monostate>
    static QCoro::Task<std::optional<T>> run(QWidget* context, AppDialogParts parts) {
        std::optional<std::any> value = co_await runUntyped(context, std::move(parts));
        if (!value) co_return std::nullopt;
        co_return std::any_cast<T>(std::move(*value));
    }
    // As run(), with scrollable content and a close button exactly when barrier-dismissible.
    template <typename T = std::monostate>
    static QCoro::Task<std::optional<T>> show(QWidget* context, const QString& title, QWidget* content,
                                              QList<QWidget*> actions, AppDialogParts options = {}) {
        return run<T>(context, framedParts(title, content, std::move(actions), std::move(options)));
    }
    // Closes the dialog that holds `inside` (an action or the content) with the value.
    template <typename T>
    static void closeWith(QWidget* inside, T value) {
        if (AppDialog* dialog = holding(inside)) dialog->closeWithValue(std::any(std::move(value)));
    }
    void dismiss();
    // Closes the dialog that holds `inside` without a value, as a Cancel button does.
    static void dismissHolding(QWidget* inside) {
        if (AppDialog* dialog = holding(inside)) dialog->dismiss();
    }
    // While locked (the dialog's own request runs) its close button is disabled, and Escape and a press
    // outside do nothing; the dialog's content can still close it with a value.
    static void lockClosing(QWidget* inside, bool locked);

    // The card width for a size on a screen of that width: the screen minus 32 under 600.
    static int widthFor(AppDialogSize size, int screenWidth);
    // The width the card leaves its content, inside the border and the padding: a block of a fixed width
    // wider than it is cut at the card's edge.
    static int contentWidthFor(AppDialogSize size, int screenWidth);
    // The tint of the header icon: the header colour, else red when destructive, else the primary.
    static quint32 headerTint(const AppDialogParts& parts);

    QWidget* card() const { return card_; }
    // Whether a dialog is open over that window, which then takes no shortcut of the page under it.
    static bool isOpenOver(const QWidget* window);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static QCoro::Task<std::optional<std::any>> runUntyped(QWidget* context, AppDialogParts parts);
    static AppDialogParts framedParts(const QString& title, QWidget* content, QList<QWidget*> actions,
                                      AppDialogParts options);
    static AppDialog* holding(QWidget* inside);
    // Opens the dialog window-modal; `onClosed` gets the closing value, nullopt when closed without one.
    void openWith(std::function<void(std::optional<std::any>)> onClosed);
    void closeWithValue(std::any value);
    QWidget* buildHeader();
    QWidget* buildActions();
    void coverWindow();

    AppDialogParts parts_;
    QWidget* cover_;
    QWidget* card_;
    std::optional<std::any> value_;
    QWidget* closeButton_ = nullptr;
    bool closingLocked_ = false;
    QPointer<QWidget> returnFocus_;  // where the keyboard was before the dialog opened
    std::function<void(std::optional<std::any>)> onClosed_;
};

}  // namespace tarvo
