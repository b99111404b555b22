/*
 * Tests a text edit that inserts long text in pieces over several turns of the event loop. A
 * paste, insertInPieces or replaceInPieces puts in the first piece at once; isInserting stays true
 * until the rest has arrived, and insertionFinished then fires. The tests check that surrogate
 * pairs stay whole, that one undo takes everything back, and that typing or further insertions
 * meanwhile land in the right place.
 */
#include "core/widgets/fields/chunked_text_edit.h"

#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>

using namespace tarvo;

namespace {

// Lines of Arabic and an emoji (a surrogate pair) every so often, so pieces end inside lines and pairs.
QString longText(qsizetype size) {
    QString text;
    for (int line = 0; text.size() < size; ++line) text += u"سطر %1 من رسالة العميل 📦 والعنوان\n"_s.arg(line);
    // Sizes count UTF-16 units, so the cut may fall anywhere in a line.
    return text.left(size);
}

struct Field {
    ChunkedTextEdit edit;
    Field() {
        edit.resize(400, 200);
        edit.show();
    }
    bool finish() {
        // The pieces need the event loop, so this waits with it running, for up to 30 seconds.
        return waitUntil([&] { return !edit.isInserting(); }, std::chrono::seconds(30));
    }
};

}  // namespace

TEST(ChunkedTextEdit, ALongPasteArrivesWholeOverSeveralTurnsInPlaceOfTheSelectionAsOneUndoStep) {
    // A surrogate pair across the first piece's end.
    const QString pasted = QString(ChunkedTextEdit::piece - 1, u'ا') + u"📦"_s + longText(20 * ChunkedTextEdit::piece);
    const struct {
        const char* name;
        std::function<void(ChunkedTextEdit&)> insert;
        QString expected;
        qsizetype cursorAfter;
    } cases[] = {
        {"pasted over the selected middle",
         [&](ChunkedTextEdit& edit) {
             QGuiApplication::clipboard()->setText(pasted);
             edit.paste();
         },
         u"before "_s + pasted + u" after"_s, 7 + pasted.size()},
        {"replacing the whole text", [&](ChunkedTextEdit& edit) { edit.replaceInPieces(pasted); }, pasted,
         pasted.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Field field;
        field.edit.setPlainText(u"before MIDDLE after"_s);
        QTextCursor selection = field.edit.textCursor();
        // "before " is 7 units long and "MIDDLE" is 6, so the selection runs from 7 to 13.
        selection.setPosition(7);
        selection.setPosition(13, QTextCursor::KeepAnchor);
        field.edit.setTextCursor(selection);
        QSignalSpy finished(&field.edit, &ChunkedTextEdit::insertionFinished);

        bool turned = false;
        c.insert(field.edit);
        // Set only when the event loop runs, so it is still false during the checks on the first
        // piece and true once finish has waited.
        QTimer::singleShot(0, [&] { turned = true; });
        EXPECT_TRUE(field.edit.isInserting()) << "the rest waits for the next turns";
        const QString first = field.edit.toPlainText();
        EXPECT_LT(first.size(), c.expected.size());
        // The pasted text has piece - 1 letters and then a two-unit emoji, so a full piece would
        // end between its halves. The cut moves back by one, and the last character in is the
        // letter before the emoji.
        EXPECT_EQ(field.edit.document()->characterAt(field.edit.textCursor().position() - 1), u'ا')
            << "the first piece ends before the pair, never inside it";

        ASSERT_TRUE(field.finish());
        EXPECT_TRUE(turned) << "the event loop turned between the pieces";
        EXPECT_EQ(field.edit.toPlainText(), c.expected);
        // One signal for the whole insertion, not one for each piece.
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(field.edit.textCursor().position(), c.cursorAfter) << "the cursor ends after what went in";
        field.edit.undo();
        EXPECT_EQ(field.edit.toPlainText(), u"before MIDDLE after"_s) << "one undo takes the whole insertion back";
    }
}

TEST(ChunkedTextEdit, AShortPasteGoesInAtOnceAndTextGivenMeanwhileFollowsOrReplaces) {
    Field field;
    QGuiApplication::clipboard()->setText(u"قصير"_s);
    field.edit.paste();
    EXPECT_FALSE(field.edit.isInserting());
    EXPECT_EQ(field.edit.toPlainText(), u"قصير"_s);

    const QString first = longText(5 * ChunkedTextEdit::piece);
    field.edit.insertInPieces(first);
    // Goes to the end of the queue, so it follows the first text instead of landing in the middle
    // of it.
    field.edit.insertInPieces(u"، وبعدها"_s);  // while the first still arrives
    ASSERT_TRUE(field.finish());
    EXPECT_EQ(field.edit.toPlainText(), u"قصير"_s + first + u"، وبعدها"_s);

    field.edit.insertInPieces(first);
    field.edit.replaceInPieces(u"نص جديد"_s);  // drops what had not arrived
    ASSERT_TRUE(field.finish());
    // Gives a piece left over from the dropped text one more turn to arrive, which the comparison
    // below would then catch.
    QCoreApplication::processEvents();
    EXPECT_EQ(field.edit.toPlainText(), u"نص جديد"_s);
}

TEST(ChunkedTextEdit, TheCursorStaysWhereTheUserPutItWhileTheRestArrives) {
    Field field;
    const QString pasted = longText(6 * ChunkedTextEdit::piece);
    field.edit.insertInPieces(pasted);
    field.edit.moveCursor(QTextCursor::Start);
    // Typed at the start, ahead of the insertion point, so the pieces still to come have to move
    // along by its length.
    field.edit.insertPlainText(u"ملاحظة "_s);  // typed while the paste arrives
    ASSERT_TRUE(field.finish());
    EXPECT_EQ(field.edit.toPlainText(), u"ملاحظة "_s + pasted);
    // The typed word and its space are 7 units, so the cursor is right after them and was not
    // dragged to the end of the paste.
    EXPECT_EQ(field.edit.textCursor().position(), 7);
}
