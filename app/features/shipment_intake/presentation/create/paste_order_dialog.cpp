/*
 * Turns a pasted customer message into order fields, previews them and closes the dialog with the
 * result. A change to the text marks the preview as out of date and, after a short pause, starts
 * readMessage(), which parses at most readCap characters, in a worker when the text is long.
 * Results are kept in parsed_ and shown by refresh(), the one place that sets rows, notes and the
 * Fill button. Readings can overlap, so each takes a number and a late one is dropped. Fill stays
 * disabled while a reading is outstanding, so the order handed over belongs to the text on screen.
 */
#include "features/shipment_intake/presentation/create/paste_order_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/whole_characters.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/data/services/order_text_parser.h"
#include "features/shipment_intake/presentation/create/paste_order_texts.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextDocumentLayout>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int pasteOrderLabelWidth = 84;  // the column of the preview's labels
constexpr int pasteOrderRowIconSize = 18;
constexpr int pasteOrderFewestLines = 5;
constexpr int pasteOrderMostLines = 9;
constexpr int pasteOrderFieldsOfAnOrder = 2;  // a clipboard text with fewer is no order
constexpr std::chrono::milliseconds pasteOrderTypingPause(300);
// What a row shows of a value: laying out the whole of a note thousands of characters long held the
// window up; the order keeps all of it.
constexpr qsizetype pasteOrderShownValueLength = 300;

quint32 pasteOrderIconColour() { return themeInForce().scheme.primary; }

// The area and the governorate, those present, an equal text once.
QString pasteOrderPlace(const ParsedOrder& order) {
    // Nasr City with Cairo gives both, area first, while Giza with Giza gives a single Giza. The
    // comparison is exact, so two spellings of one place are both shown.
    QStringList parts;
    for (const std::optional<QString>& part : {order.area, order.governorate})
        if (part && !parts.contains(*part)) parts << *part;
    return parts.join(u"، "_s);
}

// The text as read: at most the cap, a long one parsed in a worker.
QCoro::Task<ParsedOrder> parsedOrderOf(QString text) {
    if (text.size() <= PasteOrderDialog::readInWorkerAbove) co_return OrderTextParser::parse(text);
    // The worker's callable carries its own copy of the text, so it does not depend on the field
    // or the dialog still being there.
    co_return co_await runOffThread([text] { return OrderTextParser::parse(text); });
}

QString cappedText(const QString& text) { return text.left(PasteOrderDialog::readCap); }

// The first characters of the field without copying the whole of a huge text, in toPlainText's form.
QString cappedMessage(QPlainTextEdit* field) {
    QTextDocument* document = field->document();
    // characterCount() includes the document's closing paragraph separator, so a text of exactly
    // readCap characters counts readCap + 1 and still fits. One character more takes the cursor
    // path below.
    if (document->characterCount() <= PasteOrderDialog::readCap + 1) return field->toPlainText();
    QTextCursor cursor(document);
    cursor.setPosition(PasteOrderDialog::readCap, QTextCursor::KeepAnchor);
    // selectedText() marks line breaks with Unicode separators, not with '\n'. Left as they are, a
    // long message would reach the parser in a different form from a short one.
    QString text = cursor.selectedText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
        else if (c == QChar::Nbsp) c = u' ';
    }
    return text;
}

}  // namespace

PasteOrderDialog::PasteOrderDialog(QWidget* parent)
    : View(parent),
      typingPause_(pasteOrderTypingPause),
      message_(multiLineField(u"paste-order-message"_s, pasteOrderFewestLines)),
      heading_(bindText(new ThemedText(u"paste-order-heading"_s, [] { return AppType::label(); }, 2), &ThemedText::setText,
                        u"ده اللي فهمناه، راجعه قبل ما تملا:"_s, u"Here is what we understood:"_s)),
      nothingFound_(bindText(new ThemedText(u"paste-order-nothing"_s, [] { return AppType::secondary(); }, 3),
                             &ThemedText::setText,
                             u"مالقيناش بيانات واضحة. اتأكد إن الرسالة فيها الاسم والرقم والعنوان."_s,
                             u"Nothing clear yet. Make sure the message has the name, phone and address."_s)),
      capNote_(new ThemedText(u"paste-order-capped"_s, [] { return AppType::secondary(); }, 2)),
      cancel_(bindText(withKey(new AppButton({}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                               u"paste-order-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      fill_(bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"paste-order-fill"_s),
                     u"املا البيانات"_s, u"Fill the form"_s)) {
    setObjectName(u"paste-order-dialog"_s);
    // Taken before any setFixedHeight(), which overwrites the minimum height. fitMessageHeight()
    // uses it as the height of a five-line field.
    fewestMessageHeight_ = message_->minimumHeight();
    fill_->setIcon(materialIcon(u"auto_fix_high"_s, {}));
    bindText(message_, u"مثال:\nمحمد أحمد\n01012345678\nمدينة نصر، 12 شارع عباس العقاد\nالمبلغ 450"_s,
             u"Example:\nMohamed Ahmed\n01012345678\nNasr City, 12 Abbas El Akkad St\nTotal 450"_s);
    auto* fromClipboard = bindText(withKey(new AppButton({}, [this] { launch(pasteFromClipboard(false), "Pasting an order from the clipboard"); },
                                                         AppButtonVariant::tertiary),
                                           u"paste-order-from-clipboard"_s),
                                   u"لصق من الحافظة"_s, u"Paste from clipboard"_s);
    fromClipboard->setIcon(materialIcon(u"content_paste"_s, {}));
    // The order of these seven entries is also the order of the values in refresh(), which pairs
    // them by index. An entry added or moved here needs the same change there.
    const struct {
        const char* key;
        const char* icon;
        QString ar;
        QString en;
    } rows[] = {{"name", "badge", u"الاسم"_s, u"Name"_s},
                {"phone", "phone", u"الموبايل"_s, u"Phone"_s},
                {"area", "location_city", u"المنطقة"_s, u"Area"_s},
                {"address", "home", u"العنوان"_s, u"Address"_s},
                {"amount", "payments", u"المبلغ"_s, u"Amount"_s},
                {"pieces", "inventory_2", u"عدد القطع"_s, u"Pieces"_s},
                {"notes", "notes", u"ملاحظات"_s, u"Notes"_s}};
    std::vector<LayoutItem> preview{heading_};
    for (const auto& row : rows) {
        const QString key = u"paste-order-"_s + QString::fromLatin1(row.key);
        auto* icon = new TintedIconView(materialIcon(QString::fromLatin1(row.icon), {}),
                                        pasteOrderRowIconSize, pasteOrderIconColour);
        auto* label = bindText(new QLabel, row.ar, row.en);
        label->setFixedWidth(pasteOrderLabelWidth);
        QLabel* value = plainLabel({}, key + u"-value"_s);
        value->setWordWrap(true);
        QWidget* shown = withKey(Row{icon, label, Flex{1, value}}.spacing(AppSpace::s8).build(), key);
        // Keeps the whole row for showing and hiding, and its value label for the text.
        rows_.append({shown, value});
        preview.push_back(shown);
    }
    connect(message_, &QPlainTextEdit::textChanged, this, [this] {
        // Only the first change after a finished reading gets here, so refresh() does not run on
        // each keystroke. The rows keep the previous result meanwhile, but Fill is disabled.
        if (!reading_) {
            reading_ = true;
            refresh();
        }
        typingPause_.call([this] { launch(readMessage(), "Reading a pasted order"); });
    });
    // Follows the laid-out size and not textChanged, because wrapping can change the number of
    // lines without any edit.
    connect(message_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitMessageHeight(); });
    Column{message_, Align{Qt::AlignLeading, fromClipboard}, Column{std::move(preview)}.spacing(AppSpace::s6),
           nothingFound_, capNote_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Brings the rows and buttons into their starting state before the clipboard is tried.
    refresh();
    // Comes after the rows and the signal connections, since a short clipboard text can be read
    // and shown before the constructor returns.
    launch(pasteFromClipboard(true), "Pasting an order from the clipboard");
    message_->setFocus();
}

// Neither button is in this view's layout; the dialog that gets the list places them.
QList<QWidget*> PasteOrderDialog::actions() const { return {cancel_, fill_}; }

// A short text is read at once, so the dialog opens with what it understood.
QCoro::Task<> PasteOrderDialog::pasteFromClipboard(bool onlyIfEmpty) {
    QPointer self(this);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text().trimmed() : QString();
    if (text.isEmpty()) co_return;
    // When the dialog opens, the clipboard may hold anything, so it is parsed on trial and used
    // only if at least two fields were found: a lone phone number is left alone. The button passes
    // false and skips the trial.
    if (onlyIfEmpty) {
        if (!message_->document()->isEmpty()) co_return;
        const ParsedOrder order = co_await parsedOrderOf(cappedText(text));
        // The field is tested for emptiness again because the user may have typed during the
        // await. `self` comes first, as message_ cannot be read once the dialog is gone.
        if (!self || !message_->document()->isEmpty() || order.filledCount() < pasteOrderFieldsOfAnOrder) co_return;
    }
    // The whole text goes in, not the capped one used for the trial; readMessage() applies the cap
    // again when it reads the field.
    message_->replaceInPieces(text);  // the cursor ends after it
    // Replacing the text fires textChanged, which starts the typing pause. If it were left
    // pending, the reading below would discard its own result and the preview would wait for the
    // next one.
    typingPause_.cancel();
    co_await readMessage();
}

// Reads the field as it is now and publishes the result only if nothing newer has come up. Raising
// readRun_ makes any reading still under way out of date.
QCoro::Task<> PasteOrderDialog::readMessage() {
    QPointer self(this);
    const int run = ++readRun_;
    // Worked out together with the text, before the await, so the note about the cap describes the
    // text that was parsed and not a later edit.
    const bool capped = message_->document()->characterCount() > readCap + 1;
    const QString text = cappedMessage(message_);
    const ParsedOrder order = co_await parsedOrderOf(text);
    // The order of the tests matters: the members may be read only once `self` is known to be
    // alive. A higher readRun_ means a later reading has started, and a pending pause means one is
    // about to. reading_ stays true in both cases, so Fill stays disabled until that reading is
    // done.
    if (!self || run != readRun_ || typingPause_.isPending()) co_return;
    parsed_ = order;
    blank_ = text.trimmed().isEmpty();
    capped_ = capped;
    reading_ = false;
    refresh();
}

void PasteOrderDialog::refresh() {
    const ParsedOrder& order = parsed_;
    QString phone = order.phone.value_or(QString());
    // The second number is shown only beside a first one; on its own it would leave the row empty
    // and hidden.
    if (order.phone && order.secondPhone) phone += u"  ·  "_s + *order.secondPhone;
    // One value for each row, in the order the constructor built them, so index 2 is the area row
    // and gets the joined place. Amount and pieces are tested for being present, not for being
    // above zero, so a 0 that was read is still shown.
    const QString values[] = {
        order.name.value_or(QString()),
        phone,
        pasteOrderPlace(order),
        order.address.value_or(QString()),
        order.amount ? AppCurrencyBuildContext().formatMoney(*order.amount) : QString(),
        order.pieces ? QString::number(*order.pieces) : QString(),
        order.notes.value_or(QString()),
    };
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        // Shortens only what the label shows; parsed_ keeps the full value for the form.
        rows_[i].second->setText(shortenedText(values[i], pasteOrderShownValueLength));
        rows_[i].first->setVisible(!values[i].isEmpty());
    }
    heading_->setVisible(!order.isEmpty());
    // Shown only after a finished reading of a text that was not blank, so neither an empty field
    // nor one still being read is reported as having nothing clear.
    nothingFound_->setVisible(!reading_ && order.isEmpty() && !blank_);
    capNote_->setText(capped_ ? paste_order_texts::readCapNote(readCap) : QString());
    capNote_->setVisible(capped_);
    // The callback reads parsed_ when pressed, and it is set only while no reading is outstanding.
    // An order without any field disables the button as well.
    fill_->setOnPressed(reading_ || order.isEmpty()
                            ? std::function<void()>()
                            : std::function<void()>([this] { AppDialog::closeWith(this, parsed_); }));
}

// QPlainTextDocumentLayout gives the document's height in lines, not pixels, so it can be clamped
// to 5 to 9 directly. Seven lines add two line heights to the five-line field, twenty add four,
// and a single line adds none.
void PasteOrderDialog::fitMessageHeight() {
    const int lineHeight = QFontMetrics(message_->font()).lineSpacing();
    const int lines = qBound(pasteOrderFewestLines,
                             static_cast<int>(message_->document()->documentLayout()->documentSize().height()),
                             pasteOrderMostLines);
    message_->setFixedHeight(fewestMessageHeight_ + (lines - pasteOrderFewestLines) * lineHeight);
}

// run() is given ParsedOrder because Fill closes the dialog with parsed_; Cancel leaves the
// optional empty.
QCoro::Task<std::optional<ParsedOrder>> showPasteOrderDialog(QWidget* context) {
    auto* content = new PasteOrderDialog;
    AppDialogParts parts;
    parts.title = trText(u"الصق رسالة العميل"_s, u"Paste the customer message"_s);
    parts.subtitle = trText(u"الصق الرسالة زي ما هي، والسيستم يطلع الاسم والرقم والعنوان والمبلغ."_s,
                            u"Paste the message as it is; the name, phone, address and amount are filled in for you."_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"content_paste"_s, {});
    return AppDialog::run<ParsedOrder>(context, std::move(parts));
}

}  // namespace tarvo
