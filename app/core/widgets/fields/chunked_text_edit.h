#pragma once

#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// A multi-line text field that takes a long text (a paste, a drop, a replacement) a piece per turn of the
// event loop: Qt lays out what it inserts as it inserts it, which held the window up for a tenth of a
// second for a megabyte. A text up to `piece` goes in at once, as in any field. The whole text arrives,
// as one undo step; the cursor follows it unless the user moved it meanwhile.
class ChunkedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype piece = 16 * 1024;

    explicit ChunkedTextEdit(QWidget* parent = nullptr);

    // In place of the selection, as a paste is.
    void insertInPieces(const QString& text);
    // In place of the whole text, as setPlainText is; an insertion still arriving is dropped.
    void replaceInPieces(const QString& text);
    bool isInserting() const { return !pending_.isEmpty(); }

signals:
    // The last piece of an insertion went in.
    void insertionFinished();

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void insertNextPiece();

    QString pending_;  // what is still to go in
    QTextCursor at_;   // where it goes: after what already went in
    bool firstPiece_ = true;
    QTimer nextPiece_;
};

}  // namespace tarvo
