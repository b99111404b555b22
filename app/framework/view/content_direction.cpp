#include "framework/view/content_direction.h"

#include "framework/view/left_to_right_runs.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <optional>

namespace tarvo {

namespace {

constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;

// The first strong character outside isolates decides, as the bidirectional algorithm has it.
std::optional<Qt::LayoutDirection> strongDirection(QStringView text) {
    int isolates = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(code)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            if (isolates > 0) --isolates;
            break;
        case QChar::DirL:
            if (isolates == 0) return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0) return Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

// Letters and digits a left-to-right run is made of.
bool anchorsRun(QChar c) { return c.direction() == QChar::DirL || c.direction() == QChar::DirEN; }

// Brackets stay out of a run: the bidirectional algorithm pairs them around it in the text's own
// direction, which it cannot do for a bracket shut inside an isolate ("(6" drawn as "6((").
bool isBracket(QChar c) {
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return true;
    default:
        return false;
    }
}

// Signs and spaces a run goes on over, up to its next letter or digit.
bool carriesRun(QChar c) {
    if (isBracket(c)) return false;
    switch (c.direction()) {
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
        return true;
    case QChar::DirON:
        return c.unicode() < 0x80 || c == u'×';
    default:
        return false;
    }
}

// A horizontal alignment that depends on the reading direction (left and right mean start and end
// unless marked absolute).
bool followsReading(Qt::Alignment alignment) {
    return !(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight));
}

// The same alignment fixed on the side that the direction gives it.
Qt::Alignment pinned(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    return QStyle::visualAlignment(direction, alignment) | Qt::AlignAbsolute;
}

// Qt places a label's or line edit's text by its first strong character, and left to right when there
// is none; this pins such texts to the page's side instead. It looks again before every paint, since
// neither widget tells when its text changes.
class AlignmentFollower : public QObject {
public:
    AlignmentFollower(QWidget* widget, Qt::Alignment logical) : QObject(widget), logical_(logical), applied_(logical) {
        setObjectName(key());
        widget->installEventFilter(this);
    }

    static void attach(QWidget* widget, Qt::Alignment current) {
        if (!widget || widget->findChild<QObject*>(key(), Qt::FindDirectChildrenOnly)) return;
        new AlignmentFollower(widget, current);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) follow(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static QString key() { return u"contentDirectionFollower"_s; }

    void follow(QWidget* widget) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        const Qt::Alignment now = label ? label->alignment() : edit->alignment();
        if (now != applied_) logical_ = now;  // the caller set an alignment of its own
        const QString text = label ? label->text() : edit->text();
        // A label stands on the page's side whatever its first letter; a field's text starts where its
        // own direction puts it, as typing expects.
        const bool pin = followsReading(logical_) && (label || !strongDirection(text));
        const Qt::Alignment wanted = pin ? pinned(logical_, widget->layoutDirection()) : logical_;
        applied_ = wanted;
        if (wanted == now) return;
        // Set before the widget paints, so this paint already shows it.
        label ? label->setAlignment(wanted) : edit->setAlignment(wanted);
    }

    Qt::Alignment logical_;
    Qt::Alignment applied_;
};

}  // namespace

ContentDirection contentDirection(QStringView text, Qt::LayoutDirection page) {
    const std::optional<Qt::LayoutDirection> strong = strongDirection(text);
    return {strong.value_or(Qt::LeftToRight), page};
}

QString isolatedLeftToRight(QStringView value) {
    return QChar(leftToRightIsolate) + value.toString() + QChar(popDirectionalIsolate);
}

QString isolateLeftToRightRuns(QStringView text) {
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar::Direction d = text[i].direction();
        if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI) {
            // Someone isolated this already: copied through its closing mark.
            int depth = 0;
            do {
                const QChar::Direction inner = text[i].direction();
                if (inner == QChar::DirLRI || inner == QChar::DirRLI || inner == QChar::DirFSI)
                    ++depth;
                else if (inner == QChar::DirPDI)
                    --depth;
                out += text[i++];
            } while (i < n && depth > 0);
            continue;
        }
        // A sign right before a letter or digit ("+2010", "-150", "/path", "#12") belongs to the run it starts.
        const bool signed_ = d != QChar::DirWS && carriesRun(text[i]) && i + 1 < n && anchorsRun(text[i + 1]);
        if (!anchorsRun(text[i]) && !signed_) {
            out += text[i++];
            continue;
        }
        qsizetype end = i + 1;  // after the last letter or digit, or a percent or currency sign right after one
        for (qsizetype j = i + 1; j < n; ++j) {
            if (anchorsRun(text[j]))
                end = j + 1;
            else if (!carriesRun(text[j]))
                break;
            else if (j == end && text[j].direction() == QChar::DirET)
                end = j + 1;
        }
        out += QChar(leftToRightIsolate);
        out += text.sliced(i, end - i);
        out += QChar(popDirectionalIsolate);
        i = end;
    }
    return out;
}

QString textAsDrawn(QStringView line, const ContentDirection& direction) {
    return direction.order == Qt::RightToLeft ? isolateLeftToRightRuns(line) : line.toString();
}

Qt::Alignment placedAlignment(Qt::Alignment logical, const ContentDirection& direction) {
    return followsReading(logical) ? pinned(logical, direction.side) : logical;
}

void followContentDirection(QLabel* label) {
    if (label) AlignmentFollower::attach(label, label->alignment());
}

void followContentDirection(QLineEdit* edit) {
    if (edit) AlignmentFollower::attach(edit, edit->alignment());
}

void followContentDirection(QStyleOptionViewItem& cell) {
    if (followsReading(cell.displayAlignment)) cell.displayAlignment = pinned(cell.displayAlignment, cell.direction);
    const ContentDirection direction = contentDirection(cell.text, cell.direction);
    cell.direction = direction.order;
    cell.text = textAsDrawn(cell.text, direction);
}

}  // namespace tarvo
