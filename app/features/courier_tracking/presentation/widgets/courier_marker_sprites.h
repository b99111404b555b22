#pragma once

#include "features/courier_tracking/presentation/widgets/courier_marker.h"
#include "features/courier_tracking/presentation/widgets/picture_cover.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo {

// The pictures the live map paints its markers from, each drawn once: a badge for each colour and
// heading (turned in steps too small to see), a name box for each name on the map. A frame of hundreds of
// markers then copies pictures instead of filling shapes and laying out text. What can be made before a
// frame asks for it is made on pool threads.
class CourierMarkerSprites {
public:
    static constexpr int headingStepDegrees = 2;
    static constexpr int headingSteps = 360 / headingStepDegrees;

    explicit CourierMarkerSprites(QFont font);
    ~CourierMarkerSprites();  // waits only for what a pool thread is making already

    // The pictures of another pixel ratio are dropped.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return ratio_; }

    // Starts, on pool threads, what these markers will ask for and is neither made nor under way: their
    // names laid out and the badges of every heading in their colours. Asked for later, such a name or badge
    // is the prepared one, waited for (or made here when no pool thread has begun it), never made twice.
    void prepare(const QList<CourierMarker>& markers);

    // Headings of one step share a badge.
    static int headingStep(double degrees);
    QPixmap badge(quint32 colour, int headingStep);
    // Where every badge of that colour leaves a mark: the arrow lies inside the ring's opaque middle, so each
    // heading's badge has the shape of its ring.
    std::shared_ptr<const PictureShape> badgeShape(quint32 colour);

    // The width of the name's box: the name, cut short to fit the widest box, with a margin.
    int nameWidth(const QString& name);
    QPixmap namePicture(const QString& name);
    // Forgets the names none of these markers has, once they are many more than the markers.
    void keepOnlyNamesOf(const QList<CourierMarker>& markers);

private:
    struct NameLayout {
        QString shown;
        int width = 0;
    };
    struct Name {
        NameLayout layout;
        QPixmap picture;  // made once the name is first shown
    };
    struct Colour {
        QImage ring;              // the badges of every heading start from it
        std::shared_ptr<const PictureShape> shape;
        QList<QPixmap> badges;    // by heading step, those drawn
        bool wholeAsked = false;  // every heading is drawn or being drawn
    };
    // What a pool thread made for this thread to take in.
    struct Prepared {
        QHash<QString, NameLayout> names;
        quint32 colour = 0;
        QList<QImage> badges;  // every heading's badge of `colour`, when the work drew badges
        qreal ratio = 1;
    };
    struct Work;
    static NameLayout layOutName(const QFont& font, const QString& name);
    static QImage drawNamePicture(const QFont& font, const NameLayout& layout, qreal ratio);
    void start(std::function<Prepared()> make);
    // Takes in what is finished; with `all`, everything under way too.
    void takePrepared(bool all);
    void keep(const Prepared& prepared);
    Name& laidOut(const QString& name);
    Colour& colour(quint32 argb);

    QFont font_;
    qreal ratio_ = 1;
    QHash<quint32, Colour> colours_;
    QHash<QString, Name> names_;
    QSet<QString> namesUnderWay_;
    std::vector<std::shared_ptr<Work>> underWay_;
};

}  // namespace tarvo
