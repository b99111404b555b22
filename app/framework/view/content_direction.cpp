#include "framework/view/content_direction.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <optional>

namespace tarvo {

namespace {

std::optional<Qt::LayoutDirection> strongDirection(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(code)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return std::nullopt;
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
        const bool pin = followsReading(logical_) && !strongDirection(text);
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
    return {strong.value_or(Qt::LeftToRight), strong.value_or(page)};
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
    cell.direction = contentDirection(cell.text, cell.direction).order;
}

}  // namespace tarvo
