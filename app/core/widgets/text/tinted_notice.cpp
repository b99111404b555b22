/*
 * Places an icon and a wrapping label side by side in a filled box. The icon is not a widget:
 * iconRoom_ is an empty one that the layout positions, and paintEvent() draws the glyph over its
 * geometry. Both the box and the icon call the look function when they paint.
 */
#include "core/widgets/text/tinted_notice.h"

#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/content_direction.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {
constexpr int noticeIconSize = 18;
}  // namespace

TintedNotice::Look TintedNotice::tinted(quint32 accent, qreal fillOpacity) {
    return {color_space::withOpacity(accent, fillOpacity), color_space::withOpacity(accent, 0.30), accent};
}

// The base class is built before look_ exists, so its lambda takes a copy of the function; only
// afterwards is the parameter moved into the member.
TintedNotice::TintedNotice(const QString& key, const QString& textKey, AppGlyph glyph, std::function<Look()> look,
                           QWidget* parent)
    : FilledBox(
          [look] {
              const Look shown = look();
              return FilledBox::Look{shown.fill, shown.border, AppRadius::rMedium};
          },
          parent),
      glyph_(glyph),
      look_(std::move(look)),
      iconRoom_(new QWidget(this)),
      text_(new QLabel(this)) {
    setObjectName(key);
    iconRoom_->setFixedSize(noticeIconSize, noticeIconSize);
    text_->setObjectName(textKey);
    // Markup in the text is shown as typed.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    followContentDirection(text_);
    // Top alignment keeps the icon beside the first line when the text wraps.
    Row{Align{Qt::AlignTop, iconRoom_}, Flex{1, text_}}
        .padding(AppSpace::s12, AppSpace::s10)
        .spacing(AppSpace::s10)
        .attachTo(this);
}

void TintedNotice::setGlyph(AppGlyph glyph) {
    // Icons share one size, so a repaint is enough.
    if (glyph == glyph_) return;
    glyph_ = glyph;
    update();
}

void TintedNotice::setText(const QString& text) { text_->setText(text); }

QString TintedNotice::text() const { return text_->text(); }

void TintedNotice::paintEvent(QPaintEvent* event) {
    // The box goes first, or its fill would cover the icon.
    FilledBox::paintEvent(event);
    QPainter painter(this);
    paintTintedIcon(painter, glyphIcon(glyph_), iconRoom_->geometry(), noticeIconSize, look_().icon);
}

}  // namespace tarvo
