#pragma once

#include "framework/view/view.h"

#include <QtGui/QIcon>

namespace tarvo {

// The pill of the feedback tags and badges: an optional icon and one line of small extra-bold text in
// the tag's colour, on a tint of it and inside a border of it, with fully rounded ends. Cut with an
// ellipsis when given less room than it asks.
class FeedbackPill : public View {
    Q_OBJECT
public:
    struct Colours {
        quint32 foreground;
        quint32 fill;
        quint32 border;
    };
    // The status badges' colours: the colour at 12 % inside, at 30 % around.
    static Colours tinted(quint32 colour);

    FeedbackPill(const QString& key, const QString& label, Colours colours, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    const QString& label() const { return label_; }
    void setIcon(const QIcon& icon);
    // For a pill re-bound to other data, as a lazy list's row is.
    void setColours(Colours colours);
    const Colours& colours() const { return colours_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    QString label_;
    Colours colours_;
    QIcon icon_;
};

}  // namespace tarvo
