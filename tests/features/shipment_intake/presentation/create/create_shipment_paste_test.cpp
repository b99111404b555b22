/*
 * Tests filling the create-shipment form from a pasted order message. The message goes from the
 * clipboard or the keyboard into a dialog, is parsed into an order, previewed row by row, and
 * written to the form only when the fill button is pressed. Zone choice, amounts and note lines
 * are checked as plain functions first, then the dialog and the form together. The clipboard is
 * shared by the whole application, so a test sets it before opening the dialog, which reads it on
 * opening.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/presentation/create/create_shipment_paste_fill.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen_fixture.h"
#include "features/shipment_intake/presentation/create/paste_order_texts.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Mixes what the parser has to cope with: a phone with country code and blanks, Arabic digits in
// the address and the amount, and plain digits for the pieces.
const QString pastedOrder = u"الاسم: منى أحمد\nرقم الموبايل: +20 100 123 4567\nالعنوان: ١٢ شارع النيل، مدينة نصر\n"
                            u"المبلغ المطلوب: ٤٥٠\nعدد القطع: 2"_s;

class CreateShipmentPasteTest : public CreateShipmentScreenTest {
protected:
    ScopedLanguage english{u"en"_s};

    // The clipboard outlives the fixture, so text left in it could prefill the dialog of the next
    // test.
    void TearDown() override {
        QApplication::clipboard()->clear();
        CreateShipmentScreenTest::TearDown();
    }
    AppDialog* openPasteDialog() {
        click(screen, u"paste-order-button"_s);
        return waitForOpenDialog(*window);
    }
    // The names come out in the fixed order of this list, so expected lists have to follow the
    // same order. Visibility is real only while the dialog is on screen.
    static QStringList shownRows(AppDialog* dialog) {
        QStringList shown;
        for (const char* row : {"name", "phone", "area", "address", "amount", "pieces", "notes"})
            if (findByKey(dialog, u"paste-order-"_s + QString::fromLatin1(row))->isVisible())
                shown << QString::fromLatin1(row);
        return shown;
    }
    // Reads either kind of field: a multi-line box is tried first, and any other key is taken as a
    // line edit.
    QString text(const char* key) const {
        if (auto* box = screen->findChild<QPlainTextEdit*>(QString::fromLatin1(key))) return box->toPlainText();
        return find<QLineEdit>(key)->text();
    }
};

}  // namespace

TEST(CreateShipmentPasteFill, TheZoneIsTheSingleActiveMatchByAreaElseByGovernorate) {
    ParsedOrder nasrCity;
    nasrCity.area = u"مدينة نصر"_s;
    nasrCity.governorate = u"القاهرة"_s;
    // A zone is chosen only if exactly one active zone matches. The area is tried first; no match
    // or several pass the choice on to the governorate, where the same rule applies and a tie
    // chooses nothing. Matching ignores outer blanks and spelling variants, and القاهرة also
    // matches "Cairo" and the form with محافظة in front.
    const struct {
        const char* name;
        QList<Zone> zones;
        std::optional<qint64> chosen;
    } cases[] = {
        {"one active zone of the area, spelled another way",
         {createTestZone(1, u"القاهرة"_s), createTestZone(2, u" مدينه نصر"_s), createTestZone(3, u"الجيزة"_s)}, 2},
        {"two zones of the area: the governorate decides",
         {createTestZone(1, u"مدينة نصر"_s), createTestZone(2, u"مدينة نصر"_s), createTestZone(3, u"Cairo"_s)}, 3},
        {"only an inactive zone of the area: the governorate decides",
         {createTestZone(1, u"مدينة نصر"_s, false), createTestZone(3, u"محافظة القاهرة"_s)}, 3},
        {"an inactive zone of the governorate is never chosen",
         {createTestZone(1, u"مدينة نصر"_s, false), createTestZone(3, u"القاهرة"_s, false)}, std::nullopt},
        {"two zones of the governorate choose nothing",
         {createTestZone(3, u"القاهرة"_s), createTestZone(4, u"Cairo"_s)}, std::nullopt},
        {"no zone of either", {createTestZone(5, u"الجيزة"_s)}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Zone> zone = pastedOrderZone(nasrCity, c.zones);
        // Compares ids as optionals, so "no zone" and "the wrong zone" both show up as a plain
        // mismatch.
        EXPECT_EQ(zone ? std::optional(zone->id) : std::nullopt, c.chosen);
    }
    // An order without area and governorate must not match a zone by its empty texts.
    EXPECT_EQ(pastedOrderZone(ParsedOrder{}, {createTestZone(1, u"القاهرة"_s)}), std::nullopt);
}

TEST(CreateShipmentPasteFill, AmountsAndNoteLinesAreWrittenAsTheFormTakesThem) {
    ScopedLanguage english(u"en"_s);
    // Whole amounts lose their decimals, others get two: 12.5 becomes "12.50".
    const std::pair<double, QString> amounts[] = {{450.0, u"450"_s}, {12.5, u"12.50"_s}};
    for (const auto& [amount, shown] : amounts)
        EXPECT_EQ(pastedAmountText(amount), shown) << amount;
    ParsedOrder order;
    order.notes = u"ring twice"_s;
    order.secondPhone = u"01112345678"_s;
    order.pieces = 3;
    // The order is fixed: the customer's own note, then the second phone, then the pieces. A value
    // that is missing adds no line.
    EXPECT_EQ(pastedNoteLines(order), (QStringList{u"ring twice"_s, u"Second phone: 01112345678"_s, u"Pieces: 3"_s}));
    EXPECT_TRUE(pastedNoteLines(ParsedOrder{}).isEmpty());
}

TEST_F(CreateShipmentPasteTest, TheDialogOpensFilledOnlyFromAClipboardThatReadsAsAnOrder) {
    open();
    // Prefilling needs more than one recognised field, so a stray text such as "3 قطع" is not
    // taken for an order. The outer blanks of the first case are trimmed away.
    const struct {
        const char* name;
        QString clipboard;
        QString message;
    } cases[] = {
        {"an order of several fields", u"  "_s + pastedOrder + u"\n"_s, pastedOrder},
        {"a single field is no order", u"3 قطع"_s, QString()},
        {"an empty clipboard", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::clipboard()->setText(c.clipboard);
        AppDialog* dialog = openPasteDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"paste-order-message"_s)->toPlainText(), c.message);
        EXPECT_EQ(findByKey<AppButton>(dialog, u"paste-order-fill"_s)->isEnabled(), !c.message.isEmpty());
        EXPECT_EQ(findByKey(dialog, u"paste-order-heading"_s)->isVisible(), !c.message.isEmpty());
        // The hint that nothing was understood stays hidden even with an empty box, since no
        // message has been read yet.
        EXPECT_FALSE(findByKey(dialog, u"paste-order-nothing"_s)->isVisible());
        // The dialog may be deleted once it closes. QPointer turns null then, where the raw
        // pointer would dangle during the wait.
        const QPointer<AppDialog> closing(dialog);
        click(dialog, u"paste-order-cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    }
    EXPECT_TRUE(text("create-name").isEmpty()) << "a cancelled dialog fills nothing";
    EXPECT_TRUE(snack().isEmpty());
}

TEST_F(CreateShipmentPasteTest, ThePreviewShowsWhatWasUnderstoodAndFillNeedsSomething) {
    open();
    QApplication::clipboard()->setText(u"3 قطع"_s);
    AppDialog* dialog = openPasteDialog();
    ASSERT_NE(dialog, nullptr);
    QWidget* message = findByKey(dialog, u"paste-order-message"_s);
    auto* fill = findByKey<AppButton>(dialog, u"paste-order-fill"_s);

    typeText(message, u"5"_s);  // too small for an amount
    EXPECT_FALSE(fill->isEnabled()) << "nothing to fill with before the message is read";
    // Typed text is read with a delay, so the result has to be waited for.
    EXPECT_TRUE(waitUntil([&] { return findByKey(dialog, u"paste-order-nothing"_s)->isVisible(); }));
    EXPECT_FALSE(fill->isEnabled());
    EXPECT_TRUE(shownRows(dialog).isEmpty());

    // A later press replaces what was typed with the clipboard, whatever it holds.
    click(dialog, u"paste-order-from-clipboard"_s);
    EXPECT_EQ(findByKey<QPlainTextEdit>(dialog, u"paste-order-message"_s)->toPlainText(), u"3 قطع"_s);
    // One field is enough when the user asks for the clipboard explicitly, unlike on opening. No
    // wait stands before this check: the press has the text read at once.
    EXPECT_EQ(shownRows(dialog), QStringList{u"pieces"_s});
    EXPECT_TRUE(fill->isEnabled());

    findByKey<QPlainTextEdit>(dialog, u"paste-order-message"_s)->setPlainText(pastedOrder + u"\n01112345678"_s);
    EXPECT_TRUE(waitUntil([&] { return fill->isEnabled(); }));
    EXPECT_EQ(shownRows(dialog), (QStringList{u"name"_s, u"phone"_s, u"area"_s, u"address"_s, u"amount"_s, u"pieces"_s}));
    // The number on a line of its own becomes the second phone, and the first loses its country
    // code. The message never names القاهرة in the area row below; it is derived from the area.
    EXPECT_EQ(findByKey<QLabel>(dialog, u"paste-order-phone-value"_s)->text(), u"01001234567  ·  01112345678"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"paste-order-area-value"_s)->text(), u"مدينة نصر، القاهرة"_s);
    EXPECT_FALSE(findByKey(dialog, u"paste-order-nothing"_s)->isVisible());
    EXPECT_TRUE(unnamedControls(dialog).isEmpty()) << unnamedControls(dialog).join(u", "_s).toStdString();
    click(dialog, u"paste-order-cancel"_s);
}

TEST(PasteOrderTexts, TheCapNoteNamesTheCharactersReadInEachLanguage) {
    const struct {
        const char* language;
        QString note;
    } cases[] = {{"ar", u"الرسالة طويلة: اتقرا أول 10000 حرف منها بس."_s},
                 {"en", u"The message is long: only its first 10000 characters are read."_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(paste_order_texts::readCapNote(10000), c.note);
    }
}

// The order stands at the front of more than a million characters, so its fields lie within the
// 10000 that are read. The box itself keeps the whole text, as the character count shows; the
// limit concerns reading alone.
TEST_F(CreateShipmentPasteTest, AHugePasteIsReadOnlyUpToItsCapWhichTheDialogStatesAndTypingStaysLive) {
    open();
    QString huge = pastedOrder;
    while (huge.size() < 1'000'000) huge += u"\n-------------------------------------------------"_s;
    QApplication::clipboard()->setText(huge);
    // Declared before the timer and therefore destroyed after it, so the callback never writes to
    // a dead counter.
    int ticks = 0;
    QTimer uiTimer;
    QObject::connect(&uiTimer, &QTimer::timeout, [&] { ++ticks; });
    uiTimer.start(1);
    AppDialog* dialog = openPasteDialog();
    ASSERT_NE(dialog, nullptr);
    auto* message = findByKey<QPlainTextEdit>(dialog, u"paste-order-message"_s);
    ASSERT_TRUE(waitUntil([&] { return message->document()->characterCount() > 1'000'000; }));
    // Typing goes to the beginning, into the part that is read, so the edit triggers a reading
    // that still has to find the order's fields.
    message->moveCursor(QTextCursor::Start);
    typeText(message, u"ملاحظة "_s);
    auto* fill = findByKey<AppButton>(dialog, u"paste-order-fill"_s);
    ASSERT_TRUE(waitUntil([&] { return fill->isEnabled(); }));
    // The timer can fire only while the event loop runs, so a tick proves that events were still
    // handled.
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(shownRows(dialog).contains(u"name"_s));
    EXPECT_TRUE(shownRows(dialog).contains(u"phone"_s));
    auto* cap = findByKey<ThemedText>(dialog, u"paste-order-capped"_s);
    EXPECT_TRUE(cap->isVisible());
    EXPECT_EQ(cap->text(), u"The message is long: only its first 10000 characters are read."_s);

    message->setPlainText(pastedOrder);  // a short message again: nothing to say about a cap
    ASSERT_TRUE(waitUntil([&] { return fill->isEnabled(); }));
    EXPECT_FALSE(cap->isVisible());
    click(dialog, u"paste-order-cancel"_s);
}

TEST_F(CreateShipmentPasteTest, AFilledOrderWritesTheFormPicksItsZoneAndCountsWhatItFilled) {
    // Set before open(), so the screen is built with these zones. Zone 8 has the same name as 7
    // but is inactive; it must not make the match ambiguous.
    zones = {createTestZone(4, u"Giza"_s), createTestZone(7, u"مدينة نصر"_s), createTestZone(8, u"مدينة نصر"_s, false)};
    open();
    // The typed name is to be replaced, whereas the typed note is kept, trimmed, and extended by
    // the pasted lines.
    typeText(find("create-name"), u"someone else"_s);
    typeText(find("create-notes"), u"  call first  "_s);
    QApplication::clipboard()->setText(pastedOrder + u"\n01112345678\nملاحظات: الدور التالت"_s);
    // The seven fields are name, phone, address, city, amount, notes and zone. The second phone
    // and the pieces travel inside the notes and are not counted separately. The second paste
    // finds zone 7 already chosen, which leaves six.
    const struct {
        QString notes;
        QString snack;
    } pastes[] = {
        {u"call first — الدور التالت — Second phone: 01112345678 — Pieces: 2"_s,
         u"Filled 7 fields from the message. Review them before saving."_s},
        // Pasted again: the zone is already the chosen one and counts no more; the note grows.
        {u"call first — الدور التالت — Second phone: 01112345678 — Pieces: 2 — الدور التالت — "
         u"Second phone: 01112345678 — Pieces: 2"_s,
         u"Filled 6 fields from the message. Review them before saving."_s},
    };
    for (const auto& paste : pastes) {
        SCOPED_TRACE(paste.snack.toStdString());
        AppDialog* dialog = openPasteDialog();
        ASSERT_NE(dialog, nullptr);
        click(dialog, u"paste-order-fill"_s);
        // The two passes expect different numbers, so the message left from the first cannot
        // satisfy the second wait.
        ASSERT_TRUE(waitUntil([&] { return snack() == paste.snack; })) << snack().toStdString();
        EXPECT_EQ(text("create-name"), u"منى أحمد"_s);
        EXPECT_EQ(text("create-phone"), u"01001234567"_s);
        EXPECT_EQ(text("create-address"), u"12 شارع النيل، مدينة نصر"_s);
        EXPECT_EQ(text("create-city"), u"مدينة نصر"_s);
        EXPECT_EQ(text("create-cod"), u"450"_s);
        EXPECT_EQ(text("create-notes"), paste.notes);
        EXPECT_EQ(find<QComboBox>("create-zone")->currentData(), 7);
        // Holds in both passes, so pricing is due again even when the paste leaves the zone as it
        // was.
        EXPECT_TRUE(pricingWait.running());
    }
}

TEST_F(CreateShipmentPasteTest, ALongNoteIsShownByItsBeginningAndHandedOnWhole) {
    open();
    QString note;
    while (note.size() < 3000) note += u"اتصل قبل ما توصل بنص ساعة 📦 "_s;
    // The repeated text ends in a blank, which would not survive trimming and would spoil the
    // comparisons below.
    note = note.trimmed();
    QApplication::clipboard()->setText(pastedOrder + u"\nملاحظات: "_s + note);
    AppDialog* dialog = openPasteDialog();
    ASSERT_NE(dialog, nullptr);
    auto* fill = findByKey<AppButton>(dialog, u"paste-order-fill"_s);
    ASSERT_TRUE(waitUntil([&] { return fill->isEnabled(); }));
    const QString shown = findByKey<QLabel>(dialog, u"paste-order-notes-value"_s)->text();
    // 300 characters of the note plus the ellipsis, which chopped(1) takes off again before
    // comparing with the original.
    EXPECT_EQ(shown.size(), 301);
    EXPECT_TRUE(shown.endsWith(u'…'));
    EXPECT_TRUE(note.startsWith(shown.chopped(1)));
    click(dialog, u"paste-order-fill"_s);
    ASSERT_TRUE(waitUntil([&] { return !snack().isEmpty(); }));
    // The form keeps as much of it as its notes field takes, more than the row showed.
    EXPECT_TRUE(note.startsWith(text("create-notes")));
    // Also keeps the check above honest, because an empty field would count as a beginning of the
    // note.
    EXPECT_GT(text("create-notes").size(), shown.size());
}

TEST_F(CreateShipmentPasteTest, GalleryTheDialogWithItsPreviewInBothLanguages) {
    QApplication::clipboard()->setText(pastedOrder + u"\nملاحظات: الدور التالت"_s);
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage scoped(QString::fromLatin1(language));
        open();
        AppDialog* dialog = openPasteDialog();
        ASSERT_NE(dialog, nullptr);
        // Runs pending layout and paint work before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"paste_order_dialog_"_s + QString::fromLatin1(language))));
        // The dialog has to be gone before the next pass opens the screen in the other language;
        // it may be deleted on closing, hence the QPointer.
        const QPointer<AppDialog> closing(dialog);
        click(dialog, u"paste-order-cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    }
}
