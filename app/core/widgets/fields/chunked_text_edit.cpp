#include "core/widgets/fields/chunked_text_edit.h"

#include "core/utils/whole_characters.h"

#include <QtCore/QMimeData>

namespace tarvo {

ChunkedTextEdit::ChunkedTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    nextPiece_.setSingleShot(true);
    nextPiece_.setInterval(0);  // after what else waits, the user's keys and the window's drawing included
    connect(&nextPiece_, &QTimer::timeout, this, &ChunkedTextEdit::insertNextPiece);
}

void ChunkedTextEdit::insertInPieces(const QString& text) {
    if (isInserting()) {
        pending_ += text;  // follows the text still arriving
        return;
    }
    if (text.size() <= piece) {
        insertPlainText(text);
        return;
    }
    pending_ = text;
    at_ = textCursor();
    firstPiece_ = true;
    insertNextPiece();
}

void ChunkedTextEdit::replaceInPieces(const QString& text) {
    nextPiece_.stop();
    pending_.clear();
    selectAll();
    insertInPieces(text);
}

void ChunkedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || (source->text().size() <= piece && !isInserting())) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertInPieces(source->text());
}

void ChunkedTextEdit::insertNextPiece() {
    if (pending_.isEmpty()) return;
    const qsizetype size = wholeCharactersLength(pending_, piece);
    // The first piece takes the selection's place, where the cursor is; later ones follow the cursor
    // only while the user left it at the end of what went in.
    const QTextCursor shown = textCursor();
    const bool follows = firstPiece_ || (!shown.hasSelection() && shown.position() == at_.position());
    if (firstPiece_) {
        at_.beginEditBlock();
        at_.removeSelectedText();
    } else {
        at_.joinPreviousEditBlock();  // the whole insertion is one undo step
    }
    at_.insertText(pending_.left(size));
    at_.endEditBlock();
    firstPiece_ = false;
    pending_.remove(0, size);
    if (follows) setTextCursor(at_);
    if (pending_.isEmpty()) {
        emit insertionFinished();
        return;
    }
    nextPiece_.start();
}

}  // namespace tarvo
