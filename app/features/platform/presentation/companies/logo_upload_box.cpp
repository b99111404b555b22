/*
 * Shows the current or newly picked company logo with a title, a hint and the upload and clear
 * buttons. The buttons only call the functions given by the owner, and the box changes when the
 * owner calls setLogo with the new values. Picked bytes take precedence over a stored address in
 * the thumbnail, the title and the decision to fetch. The layout is rebuilt between one and two
 * rows as the width crosses a limit.
 */
#include "features/platform/presentation/companies/logo_upload_box.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/brand_logo_url.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/presentation/companies/company_logo_images.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

// The narrowest width, in pixels, that keeps the buttons beside the texts: 400 is one row, 399 is
// two.
constexpr int oneRowFrom = 400;
constexpr int thumbIconSide = 28;

// Takes every item out of the layout and its inner layouts; the widgets stay with their parent.
void takeOutLayoutItems(QLayout* layout) {
    // Taking the first item until none is left avoids tracking indexes while the layout shrinks.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout()) takeOutLayoutItems(inner);
        // For a nested layout the item is the layout itself, so this frees it too. Deleting a
        // widget's item leaves the widget alive, which lets arrange place it again.
        delete item;
    }
}

}  // namespace

// The preview square. It has no state of its own and reads the box's fields at paint time, so the
// box must call update on it after changing them.
class LogoUploadBox::Thumb : public QWidget {
public:
    explicit Thumb(LogoUploadBox* box) : QWidget(box), box_(box) {
        setFixedSize(thumbnailSide, thumbnailSide);
        // The store reports other addresses too; only the box's own needs a repaint.
        connect(&CompanyLogoImages::shared(), &CompanyLogoImages::finished, this, [this](const QString& address) {
            if (address == box_->address_) update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF square = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(square, AppRadius::rSmall, AppRadius::rSmall);
        painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
        const QRect icon((thumbnailSide - thumbIconSide) / 2, (thumbnailSide - thumbIconSide) / 2, thumbIconSide,
                         thumbIconSide);
        const Thumbnail shown = box_->thumbnail();
        // No brush is set yet, so this draws just the outline and leaves the inside to the
        // background.
        if (shown == Thumbnail::addPhoto) {
            painter.drawPath(shape);
            materialIcon(u"add_photo_alternate"_s, [] { return themeInForce().scheme.primary; }).paint(&painter, icon);
            return;
        }
        painter.setBrush(QColor::fromRgba(AppPalette::white));
        painter.drawPath(shape);
        // A picked image is held by the box, a stored one by the shared store, which gives a null
        // image until it has loaded.
        const QImage image =
            shown == Thumbnail::picked ? box_->picked_ : CompanyLogoImages::shared().image(box_->address_);
        // Picked bytes are decoded in setLogo, so a null image there means they could not be read
        // and the failure icon is shown at once. An address shows it only after its fetch failed;
        // while loading, the square stays white.
        if (image.isNull()) {
            const bool failed = shown == Thumbnail::picked ||
                                CompanyLogoImages::shared().state(box_->address_) == CompanyLogoImages::State::failed;
            if (failed) materialIcon(u"image_not_supported"_s, [] { return AppColors::textSubOn(); }).paint(&painter, icon);
            return;
        }
        // Set after the outline is drawn, so the border is not clipped; nothing but the image
        // follows.
        painter.setClipPath(shape);
        // Keeps the proportions: a logo twice as wide as high fills the width and half the height,
        // centred between equal bands.
        const QSizeF fitted = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((thumbnailSide - fitted.width()) / 2, (thumbnailSide - fitted.height()) / 2),
                                 fitted),
                          image);
    }

private:
    LogoUploadBox* box_;
};

LogoUploadBox::LogoUploadBox(std::function<void()> onPick, std::function<void()> onClear, QWidget* parent)
    : View(parent),
      thumb_(new Thumb(this)),
      title_(new ThemedText(u"logo-box-title"_s, [] { return AppType::label(); })),
      hint_(new ThemedText(u"logo-box-hint"_s, [] { return AppType::caption(); }, 3)),
      upload_(withKey(new AppButton(QString(), std::move(onPick), AppButtonVariant::secondary), u"logo-box-upload"_s)),
      clear_(withKey(new AppIconButton(materialIcon(u"delete"_s, [] { return AppPalette::red500; }), QString(),
                                       std::move(onClear)),
                     u"logo-box-clear"_s)) {
    setObjectName(u"logo-upload-box"_s);
    upload_->setIcon(materialIcon(u"upload"_s, [] { return themeInForce().scheme.primary; }));
    upload_->setCompact(true);
    bindText(upload_, u"رفع"_s, u"Upload"_s);
    bindToolTip(clear_, u"مسح الشعار"_s, u"Clear Logo"_s);
    bindText(hint_, &ThemedText::setText, u"PNG أو JPG أو WEBP، وبيظهر في بوابة الشركة والتطبيقات."_s,
             u"PNG / JPG / WEBP — displayed on company web portal and mobile apps."_s);
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12);
    // Besides placing the widgets, this gives the title, the hint and the buttons their parent, as
    // they were made without one. A later resize corrects the one-row guess if the box is
    // narrower.
    arrange(true);
    // Starts in the empty state, which sets the title and disables the clear button.
    setLogo(QString(), std::nullopt, std::nullopt);
}

// Rebuilds the nested layouts from scratch around the same widgets, so their texts, icons and
// connections survive. The old items have to come out first, or each widget would be placed twice.
void LogoUploadBox::arrange(bool oneRow) {
    oneRow_ = oneRow;
    takeOutLayoutItems(layout_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(AppSpace::s4);
    texts->addWidget(title_);
    texts->addWidget(hint_);
    auto* top = new QHBoxLayout;
    top->setSpacing(AppSpace::s12);
    top->addWidget(thumb_, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(AppSpace::s8);
    // In two rows, the stretch pushes the buttons to the trailing end of their own line.
    if (!oneRow) buttons->addStretch(1);
    buttons->addWidget(upload_);
    buttons->addWidget(clear_);
    // In one row the buttons join the line of the thumbnail and texts; otherwise they get a line
    // below it.
    if (oneRow) {
        top->addLayout(buttons);
        layout_->addLayout(top);
    } else {
        layout_->addLayout(top);
        layout_->addLayout(buttons);
    }
}

void LogoUploadBox::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const bool oneRow = event->size().width() >= oneRowFrom;
    // Rebuilds only when the limit is crossed: going from 500 to 450 changes nothing, from 450 to
    // 390 moves the buttons down.
    if (oneRow != oneRow_) arrange(oneRow);
}

// Replaces all three values together, so the owner passes the full state each time. Empty bytes
// mean that no file is picked, and the address then decides what is shown.
void LogoUploadBox::setLogo(const QString& address, const std::optional<QByteArray>& bytes,
                            const std::optional<QString>& fileName) {
    address_ = resolveBrandLogoUrl(address).value_or(QString());
    // Compared with the old bytes before they are replaced below, so a call that changes only the
    // address or the name does not decode the same file again.
    if (bytes != bytes_) picked_ = bytes ? QImage::fromData(*bytes) : QImage();
    bytes_ = bytes;
    fileName_ = fileName;
    // No fetch while a picked file hides the stored logo; the call that removes the pick makes the
    // request. Repeated calls are harmless, as the store ignores an address it already knows.
    if (!bytes_ && !address_.isEmpty()) CompanyLogoImages::shared().request(address_);
    // There is something to clear when either a picked file or a stored address exists.
    clear_->setEnabled(bytes_.has_value() || !address_.isEmpty());
    // Runs after the fields are set, since the title is worked out from them.
    retranslateUi();
    thumb_->update();
}

// The order decides: with both a picked file and an address, the picked file is shown.
LogoUploadBox::Thumbnail LogoUploadBox::thumbnail() const {
    if (bytes_) return Thumbnail::picked;
    if (!address_.isEmpty()) return Thumbnail::address;
    return Thumbnail::addPhoto;
}

// Follows the same order as thumbnail, so the words match the picture. A picked file without a
// name is titled "logo" in both languages.
QString LogoUploadBox::title() const {
    if (bytes_) return fileName_ && !fileName_->isEmpty() ? *fileName_ : u"logo"_s;
    if (!address_.isEmpty()) return trText(u"شعار الشركة الحالي"_s, u"Current Company Logo"_s);
    return trText(u"ارفع شعار الشركة من جهازك"_s, u"Upload company logo from your device"_s);
}

// The title depends on the state as well as the language, so it is worked out again here instead
// of being bound to a fixed pair of texts.
void LogoUploadBox::retranslateUi() { title_->setText(title()); }

}  // namespace tarvo
