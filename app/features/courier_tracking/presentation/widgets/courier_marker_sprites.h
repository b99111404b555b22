#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPixmap>

namespace tarvo {

// The pictures the live map paints its markers from, each drawn once: a badge for each colour and
// heading (turned in steps too small to see), a name box for each name on the map. A frame of hundreds of
// markers then copies pictures instead of filling shapes and laying out text.
class CourierMarkerSprites {
public:
    static constexpr int headingStepDegrees = 2;

    explicit CourierMarkerSprites(QFont font);

    // The pictures of another pixel ratio are dropped.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return ratio_; }

    // Headings of one step share a badge.
    static int headingStep(double degrees);
    QPixmap badge(quint32 colour, double headingDegrees);

    // One pass over the markers on the map: the names not asked for during it are forgotten at its end.
    void beginNames();
    void endNames();
    // The width of the name's box: the name, cut short to fit the widest box, with a margin.
    int nameWidth(const QString& name);
    QPixmap namePicture(const QString& name);

private:
    struct Name {
        QString shown;
        int width = 0;
        QPixmap picture;
        quint64 pass = 0;  // the last pass that asked for it
    };
    Name& laidOut(const QString& name);

    QFont font_;
    qreal ratio_ = 1;
    QHash<quint32, QPixmap> rings_;  // per colour: the badges of every heading start from it
    QHash<quint64, QPixmap> badges_;
    QHash<QString, Name> names_;
    quint64 pass_ = 0;
};

}  // namespace tarvo
