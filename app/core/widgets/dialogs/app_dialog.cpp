/*
 * Shows a framed card over the window it was opened from and reports once how it was closed.
 * runUntyped() creates the dialog, opens it with a callback and waits on a shared outcome. Closing
 * goes through closeWithValue() or dismiss(), which set value_ and then reach done(), where the
 * callback is called; the destructor calls it if done() never ran. The dialog is normally a child
 * widget filling the window, so it follows the window's size, keeps Tab among its own controls and
 * returns the focus itself.
 */
#include "core/widgets/dialogs/app_dialog.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/dialogs/dialog_outcome.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int sideRoom = AppSpace::s16;
constexpr int topRoom = AppSpace::s24;
constexpr int cardBorder = 1;        // the dark theme's outline, kept clear of the content
constexpr int contentPadding = AppSpace::s16;
constexpr int headerLead = 18;       // the header's room before the icon or title
constexpr int headerTileSide = 36;   // the tinted tile of the header icon
constexpr int headerIconSize = 19;
constexpr int closeButtonSide = 36;  // the close button's square
constexpr int sheetRoom = AppSpace::s12;  // a bottom sheet's distance from the window's sides and bottom
constexpr int sheetMaxWidth = 560;
constexpr double sheetHeightShare = 0.78;
constexpr double sheetRadius = 22;

// The card's frame: white in a light theme; in a dark one the raised surface with a 1-pixel border.
void paintCard(QPainter& painter, const QRectF& box, double radius) {
    const bool dark = themeInForce().isDark();
    // Moved in by half a pixel so the 1-pixel outline falls on whole pixels instead of blurring
    // over two.
    const QRectF frame = box.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);
    painter.fillPath(shape, QColor::fromRgba(dark ? AppPalette::night800 : AppPalette::white));
    if (dark) painter.strokePath(shape, QPen(QColor::fromRgba(AppPalette::night700), cardBorder));
}

// A scroll area as tall as its content needs at the width it is given (wrapped text grows taller as
// it narrows), so the dialog is only as tall as its parts and scrolls only when the screen is short.
class FittingScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (!content) return {0, 2 * frameWidth()};
        const QSize hint = content->sizeHint();
        // Until the first resize no width is known, and the content's plain hint is used.
        const int height = content->hasHeightForWidth() && fittedWidth_ > 0 ? content->heightForWidth(fittedWidth_)
                                                                             : hint.height();
        return {hint.width(), height + 2 * frameWidth()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        const int width = viewport()->width();
        // A new height hint can bring another resize. Stopping when the width is unchanged keeps
        // the two from chasing each other.
        if (width == fittedWidth_) return;
        fittedWidth_ = width;
        updateGeometry();
    }
    // QScrollArea installs itself as a filter on the widget it holds, so the content's events
    // arrive here without further setup.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The content's needs changed (a line shown or hidden): the dialog fits again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    int fittedWidth_ = 0;
};

ButtonLook closeButtonLook() {
    ButtonLook look;
    look.foreground = AppColors::textSubOn();
    look.disabledForeground = look.foreground;
    look.overlay = themeInForce().scheme.onSurface;
    look.radius = AppRadius::rMedium;
    look.minWidth = closeButtonSide;
    look.minHeight = closeButtonSide;
    look.iconSize = headerIconSize;
    return look;
}

QFont titleFont() {
    TextStyle style = AppType::cardTitle();
    style.fontSize = 16;
    style.fontWeight = 800;
    return style.toFont();
}

}  // namespace

// The parent is the whole window of the context, or none without a context. Members are
// initialised in the order they are declared, and card_'s initialiser reads parts_, so parts_ must
// be declared before it.
AppDialog::AppDialog(QWidget* context, AppDialogParts parts)
    : QDialog(context ? context->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      parts_(std::move(parts)),
      cover_(parentWidget()),
      card_(withKey(new PaintedArea(
                        [radius = parts_.bottomSheet ? sheetRadius : AppRadius::rLarge](QPainter& p, const QRectF& box) {
                            paintCard(p, box, radius);
                        }),
                    u"app_dialog_card"_s)) {
    setObjectName(u"app_dialog"_s);
    // Qt deletes the dialog once it has closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(parts_.title);
    if (cover_) {
        // Drawn inside the window it covers, not as a translucent window of its own, which turns black
        // where no compositor runs.
        setWindowFlags(Qt::Widget);
        // Resizes of the window reach eventFilter(), which fits the dialog to it again.
        cover_->installEventFilter(this);
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowModality(Qt::ApplicationModal);
    }
    // Lets the dialog itself hold the keyboard when it has no control to focus, so Escape still
    // arrives.
    setFocusPolicy(Qt::StrongFocus);
    coverWindow();

    // A bottom sheet shows its content alone: the header, actions and scroll area below are not
    // built for it.
    if (parts_.bottomSheet) {
        Column{Flex{1, parts_.content ? parts_.content : new QWidget}}.padding(cardBorder).attachTo(card_);
        Column{Stretch{}, Align{Qt::AlignHCenter, card_}}
            .padding(QMargins(sheetRoom, 0, sheetRoom, sheetRoom))
            .attachTo(this);
        return;
    }
    QWidget* padded = Column{parts_.content ? parts_.content : new QWidget}.padding(contentPadding).build();
    QWidget* middle = padded;
    if (parts_.scrollable) {
        auto* scroll = withKey(new FittingScrollArea, u"app_dialog_scroll"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(padded);
        // The card paints the surface; setWidget() would fill the content with the window colour.
        scroll->viewport()->setAutoFillBackground(false);
        padded->setAutoFillBackground(false);
        middle = scroll;
    }
    // The divider comes with the buttons, so a dialog without actions ends at its content.
    const LayoutItem actions =
        parts_.actions.isEmpty() ? LayoutItem(Space{}) : Column{new ThemeDivider, buildActions()};
    Column{buildHeader(), new ThemeDivider, Flex{1, middle}, actions}.padding(cardBorder).attachTo(card_);
    Column{Align{Qt::AlignCenter, card_}}.padding(sideRoom, topRoom).attachTo(this);
}

AppDialog::~AppDialog() {
    // Reached with the callback still set when the dialog is destroyed without closing, for
    // example along with its window. The waiting caller then gets an empty answer instead of
    // waiting forever.
    if (onClosed_) std::exchange(onClosed_, nullptr)(std::nullopt);
}

QWidget* AppDialog::buildHeader() {
    LayoutItem icon = Space{};
    if (!parts_.headerIcon.isNull()) {
        auto* tile = withKey(new PlaceholderArtwork, u"app_dialog_header_icon"_s);
        const quint32 tint = headerTint(parts_);
        tile->showTile(headerTileSide, AppRadius::rMedium, parts_.headerIcon, headerIconSize, [tint] {
            return PlaceholderArtwork::TileColors{color_space::withOpacity(tint, 0.12), tint};
        });
        icon = Align{Qt::AlignTop, tile};
    }
    auto* title = withKey(new ClampedText(2), u"app_dialog_title"_s);
    title->setFont(titleFont());
    title->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    title->setText(parts_.title);
    auto* subtitle = withKey(new ClampedText(2), u"app_dialog_subtitle"_s);
    subtitle->setFont(AppType::caption().toFont());
    subtitle->setTone(ClampedText::Tone::secondary);
    subtitle->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    subtitle->setText(parts_.subtitle);
    if (parts_.subtitle.isEmpty()) subtitle->hide();
    LayoutItem close = Space{};
    if (parts_.closeButton) {
        auto* button = bindToolTip(withKey(new PaintedButton, u"app_dialog_close"_s), u"إغلاق"_s, u"Close"_s);
        button->setLook(closeButtonLook);
        button->setIcon(glyphIcon(AppGlyph::close));
        button->setOnPressed([this] {
            if (!closingLocked_) dismiss();
        });
        // Kept so lockClosing() can disable the button; a dialog built without one has nothing to
        // disable.
        closeButton_ = button;
        close = Align{Qt::AlignTop, button};
    }
    return withKey(Row{icon, Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, close}
                       .padding(QMargins(headerLead, AppSpace::s14, AppSpace::s12, AppSpace::s14))
                       .spacing(AppSpace::s12)
                       .build(),
                   u"app_dialog_header"_s);
}

// The actions come as a list, so their flow is filled one by one.
QWidget* AppDialog::buildActions() {
    auto* actions = withKey(new QWidget, u"app_dialog_actions"_s);
    auto* flow = new FlowLayout(actions);
    flow->setContentsMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12);
    flow->setHorizontalSpacing(AppSpace::s8);
    flow->setVerticalSpacing(AppSpace::s8);
    for (QWidget* action : parts_.actions) flow->addWidget(action);
    return actions;
}

int AppDialog::widthFor(AppDialogSize size, int screenWidth) {
    // Narrow windows give the card their width less the side room. At 600 and above the width is
    // fixed by size, so md is 560.
    if (screenWidth < 600) return screenWidth - 2 * sideRoom;
    switch (size) {
    case AppDialogSize::sm: return 420;
    case AppDialogSize::md: return 560;
    case AppDialogSize::lg: return 720;
    }
    return 560;
}

int AppDialog::contentWidthFor(AppDialogSize size, int screenWidth) {
    // Takes off the same border and padding the constructor puts round the content; a change to
    // either there must be made here too.
    return qMax(0, widthFor(size, screenWidth) - 2 * cardBorder - 2 * contentPadding);
}

quint32 AppDialog::headerTint(const AppDialogParts& parts) {
    // A colour given by the caller wins over both the destructive red and the theme's primary.
    if (parts.headerColor) return *parts.headerColor;
    return parts.destructive ? destructiveRed : themeInForce().scheme.primary;
}

// Called while building and again when the covered window changes. The card has a fixed size, so
// it must be worked out anew each time.
void AppDialog::coverWindow() {
    const QRect room = cover_ ? cover_->rect() : QRect(0, 0, 800, 600);
    setGeometry(room);
    if (parts_.bottomSheet) {
        // The sheet is at most 560 wide, less if the window is narrow. A window 1000 high asks for
        // 780, capped so that the sheet's bottom room stays free.
        card_->setFixedSize(qBound(0, room.width() - 2 * sheetRoom, sheetMaxWidth),
                            qBound(0, int(room.height() * sheetHeightShare), room.height() - sheetRoom));
        return;
    }
    card_->setFixedWidth(qMax(0, widthFor(parts_.size, room.width())));
}

void AppDialog::openWith(std::function<void(std::optional<std::any>)> onClosed) {
    onClosed_ = std::move(onClosed);
    if (!cover_) return open();
    // Taken before showing, which moves the focus; done() gives it back.
    returnFocus_ = QApplication::focusWidget();
    QDialog::show();
    // A dialog opened from inside a covering one has the same parent window, so the two are
    // siblings and the newer must be put on top.
    raise();
    // The keyboard goes into the dialog at once: to the control its content asked for, else to its first
    // control, else to the dialog itself.
    if (QWidget* asked = focusWidget(); asked && asked != this && isAncestorOf(asked)) {
        asked->setFocus(Qt::OtherFocusReason);
        return;
    }
    // With the focus on the dialog itself, the next call finds no control as current and takes the
    // first. If there is none, the focus stays here.
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(true);
}

bool AppDialog::isOpenOver(const QWidget* window) {
    if (!window) return false;
    for (const AppDialog* dialog : window->findChildren<AppDialog*>())
        if (dialog->isVisible()) return true;
    return false;
}

bool AppDialog::focusNextPrevChild(bool next) {
    if (!cover_) return QDialog::focusNextPrevChild(next);
    // Tab goes round the dialog's own controls, never to the page under it.
    QList<QWidget*> chain;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // dialog and keeps only its own usable controls.
    for (QWidget* widget = nextInFocusChain(); widget && widget != this; widget = widget->nextInFocusChain())
        if (isAncestorOf(widget) && widget->isVisibleTo(this) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            chain.append(widget);
    // Reports the key as handled, so the focus does not move on to the page.
    if (chain.isEmpty()) return true;
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    // With three controls, Tab from the last gives (2 + 1) % 3 = 0 and Backtab from the first
    // gives (0 + 2) % 3 = 2. Adding count - 1 steps back without a negative remainder. A focus
    // outside the list enters at the first or the last.
    const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    chain[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

AppDialogParts AppDialog::framedParts(const QString& title, QWidget* content, QList<QWidget*> actions,
                                      AppDialogParts options) {
    // The title, content and actions in options are overwritten; what is not set here passes
    // through as given.
    options.title = title;
    options.content = content;
    options.actions = std::move(actions);
    options.scrollable = true;
    // The close button appears only where a press outside may dismiss the dialog too.
    options.closeButton = options.barrierDismissible;
    return options;
}

QCoro::Task<std::optional<std::any>> AppDialog::runUntyped(QWidget* context, AppDialogParts parts) {
    // Owned by both this coroutine and the dialog's callback, so it stays alive whichever of them
    // ends first. The dialog pointer is not used after the wait, because the dialog deletes
    // itself.
    auto outcome = std::make_shared<DialogOutcome>();
    auto* dialog = new AppDialog(context, std::move(parts));
    dialog->openWith([outcome](std::optional<std::any> value) { outcome->complete(std::move(value)); });
    co_await *outcome;
    std::optional<std::any> result = outcome->value();
    co_return result;
}

AppDialog* AppDialog::holding(QWidget* inside) {
    // Starts at the widget itself and climbs its parents, so the nearest dialog is the one found.
    for (QWidget* widget = inside; widget; widget = widget->parentWidget())
        if (auto* dialog = qobject_cast<AppDialog*>(widget)) return dialog;
    return nullptr;
}

void AppDialog::closeWithValue(std::any value) {
    // Set before accept(), which runs done(), where the value is handed over. The closing lock is
    // not checked here: it holds back the user's ways out, while code can still close the dialog.
    value_ = std::move(value);
    accept();
}

void AppDialog::dismiss() {
    // Clears the value so that done() reports an empty answer.
    value_.reset();
    reject();
}

void AppDialog::lockClosing(QWidget* inside, bool locked) {
    AppDialog* dialog = holding(inside);
    if (!dialog) return;
    dialog->closingLocked_ = locked;
    if (dialog->closeButton_) dialog->closeButton_->setEnabled(!locked);
}

void AppDialog::done(int result) {
    // The callback is emptied as it is taken, so the destructor cannot report a second time.
    if (onClosed_) std::exchange(onClosed_, nullptr)(value_);
    // A local copy, so the code after QDialog::done() reads no member of the dialog. It turns null
    // if the widget is destroyed meanwhile.
    const QPointer<QWidget> back = returnFocus_;
    QDialog::done(result);
    // The focus stays where it is if another dialog is open over that window, for example one
    // opened in response to this answer.
    if (back && back->isVisible() && !isOpenOver(back->window())) back->setFocus(Qt::OtherFocusReason);
}

bool AppDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cover_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) coverWindow();
    return QDialog::eventFilter(watched, event);
}

void AppDialog::mousePressEvent(QMouseEvent* event) {
    // Only a plain click outside closes it; the mouse's back button must not act on the dialog or the page.
    if (event->button() == Qt::LeftButton && !card_->geometry().contains(event->position().toPoint()) &&
        parts_.barrierDismissible && !closingLocked_)
        dismiss();
    // Accepted even when nothing closes, or the press would go on to the page behind.
    event->accept();
}

void AppDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // escapeCloses allows Escape in a dialog that a press outside does not close; the lock
        // stops both.
        if ((parts_.barrierDismissible || parts_.escapeCloses) && !closingLocked_) dismiss();
        // Handled here in each case: QDialog's own handling would reject the dialog on Escape even
        // when it may not close.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AppDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Dims the whole covered area; the card, a child widget, is painted over it afterwards.
    painter.fillRect(rect(), QColor::fromRgba(AppPalette::scrim));
}

}  // namespace tarvo
