/*
 * Centres a picture and a line of Arabic text in the space it is given, over a plain background.
 * The constructor builds the content once, while paintEvent reads the theme's scheme afresh at
 * each paint, so a repaint after a theme change picks up the new colour.
 */
#include "core/widgets/scanner/camera_error_view.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {
constexpr int illustrationSide = 150;
constexpr int edgeRoom = 18;  // between the camera box's edge and the picture and text
}  // namespace

QString CameraErrorView::illustrationPath() { return u"assets/illustrations/42_Camera_Permission.webp"_s; }

QString CameraErrorView::message() { return u"اسمح للتطبيق يستخدم الكاميرا، أو اكتب الكود تحت."_s; }

CameraErrorView::CameraErrorView(QWidget* parent) : View(parent) {
    setObjectName(u"cameraErrorView"_s);
    auto* artwork = withKey(new PlaceholderArtwork, u"cameraErrorIllustration"_s);
    artwork->showIllustration(illustrationPath(), illustrationSide);
    QLabel* text = plainLabel(message(), u"cameraErrorText"_s);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    // The stretches above and below share the spare height, which keeps picture and text together
    // in the middle.
    Column{Stretch{}, Align{Qt::AlignHCenter, artwork}, text, Stretch{}}
        .padding(edgeRoom)
        .spacing(AppSpace::s10)
        .attachTo(this);
}

void CameraErrorView::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = themeInForce().scheme;
    QPainter painter(this);
    // A zero surfaceContainerHighest counts as not set and surface is painted instead; as ARGB,
    // zero would be fully transparent.
    const quint32 fill = scheme.surfaceContainerHighest ? scheme.surfaceContainerHighest : scheme.surface;
    painter.fillRect(rect(), QColor::fromRgba(fill));
}

}  // namespace tarvo
