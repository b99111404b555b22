/*
 * Gives self-painted widgets an accessible interface through one Qt factory, which looks at a
 * widget's dynamic properties first and its class second. Names and states are worked out when
 * asked for, so they follow the widget's current content. Announcements go a separate way: an
 * alert event, then a call to one listener shared by the whole process.
 */
#include "core/widgets/text/painted_text_accessible.h"

#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/text_selection_area.h"
#include "core/widgets/text/themed_text.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLabel>
#include <utility>

namespace tarvo {

namespace {

constexpr char tappableProperty[] = "tarvoTappable";
constexpr char selectedProperty[] = "tarvoTapSelected";
constexpr char hiddenProperty[] = "tarvoHiddenFromReaders";

class PaintedTextAccessible : public QAccessibleWidget {
public:
    explicit PaintedTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The full label is read out, since the painted one may be cut with an ellipsis.
            if (const auto* chip = qobject_cast<const AppStatusChip*>(widget())) return chip->label();
            return paintedText(widget());
        }
        return QAccessibleWidget::text(kind);
    }
};

class TappableAccessible : public QAccessibleWidget {
public:
    explicit TappableAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return tappableName(widget());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant selected = widget()->property(selectedProperty);
        // A property that was never set reads as invalid, and such a card isn't reported as
        // selectable. One set to false is selectable but not selected.
        if (selected.isValid()) {
            state.selectable = true;
            state.selected = selected.toBool();
        }
        return state;
    }
};

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* paintedTextFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // The order matters: a tappable widget stays a button even if it is also marked hidden or is
    // itself one of the painted texts.
    if (widget->property(tappableProperty).toBool()) return new TappableAccessible(widget);
    if (widget->property(hiddenProperty).toBool()) return new HiddenAccessible(widget);
    if (qobject_cast<ThemedText*>(widget) || qobject_cast<ClampedText*>(widget) || qobject_cast<AppStatusChip*>(widget))
        return new PaintedTextAccessible(widget);
    // A null result lets Qt try its other factories, which serve ordinary widgets.
    return nullptr;
}

}  // namespace

void followPaintedTextAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&paintedTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromScreenReaders(QWidget* widget) {
    followPaintedTextAccessibility();
    // The factory reads this mark when Qt first asks for the widget's interface. Qt then caches
    // that interface, so the mark has to be set beforehand.
    widget->setProperty(hiddenProperty, true);
}

AnnouncementListener& announcementListener() {
    static AnnouncementListener listener;
    return listener;
}

void announceToScreenReaders(QWidget* widget) {
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Calling an empty std::function throws, hence the check.
    if (announcementListener()) announcementListener()(widget);
}

AnnouncementListener listenToAnnouncements(AnnouncementListener listener) {
    return std::exchange(announcementListener(), std::move(listener));
}

QString tappableName(const QWidget* card) {
    if (!card->accessibleName().trimmed().isEmpty()) return card->accessibleName();
    QStringList texts;
    for (const QWidget* part : card->findChildren<QWidget*>()) {
        // Visibility is judged relative to the card, so its name stays the same while the card
        // itself is on a hidden page, but parts hidden within it are left out.
        if (!part->isVisibleTo(card)) continue;
        QString text = paintedText(part);
        if (const auto* label = qobject_cast<const QLabel*>(part)) text = label->text();
        // Blank texts are dropped so that no stray separators appear: "Orders", an empty text and
        // " 12 " give "Orders · 12".
        if (!text.trimmed().isEmpty()) texts << text.trimmed();
    }
    return texts.join(u" · "_s);
}

}  // namespace tarvo
