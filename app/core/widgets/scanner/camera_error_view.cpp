#include "core/widgets/scanner/camera_error_view.h"

#include "core/theme/theme_in_force.h"
#include "core/theme/app_theme_data.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "framework/view/plain_label.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

QString CameraErrorView::illustrationPath() { return u"assets/illustrations/42_Camera_Permission.webp"_s; }

QString CameraErrorView::message() { return u"اسمح للتطبيق يستخدم الكاميرا، أو اكتب الكود تحت."_s; }

CameraErrorView::CameraErrorView(QWidget* parent) : View(parent) {
    setObjectName(u"cameraErrorView"_s);
    auto* artwork = withKey(new PlaceholderArtwork(this), u"cameraErrorIllustration"_s);
    artwork->showIllustration(illustrationPath(), 150);
    QLabel* text = plainLabel(message(), u"cameraErrorText"_s, this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    column->addStretch();
    column->addWidget(artwork, 0, Qt::AlignHCenter);
    column->addWidget(text);
    column->addStretch();
}

void CameraErrorView::paintEvent(QPaintEvent*) {
    const ColorScheme& scheme = themeInForce().scheme;
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(scheme.surfaceContainerHighest ? scheme.surfaceContainerHighest : scheme.surface));
}

}  // namespace tarvo
