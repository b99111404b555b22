/*
 * Takes a still by running a camera session inside a modal dialog, written as one coroutine. The
 * session is opened first, its preview becomes the dialog's content, and its callbacks close the
 * dialog with either an image or a failure mark. After the dialog ends, the coroutine turns its
 * result into no value, an error, or JPEG bytes compressed away from the calling thread. The
 * session is owned by the coroutine, so it stays alive while the dialog is awaited.
 */
#include "core/widgets/camera/camera_photo_dialog.h"

#include "camera_module/camera_module.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/utils/app_library_folder.h"
#include "core/utils/late_bound_library.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/async/run_off_thread.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QImage>

#include <memory>

namespace tarvo {

namespace {

constexpr int previewWidth = 480;
constexpr int previewHeight = 360;

struct CameraModule {
    LateBoundLibrary library{QDir(appLibraryFolder()).filePath(u"tarvo_camera"_s).toUtf8().constData()};
    TARVO_LATE_BOUND(tarvo_camera_open);
};

QString noCameraText() {
    return trText(u"مفيش كاميرا شغالة على الجهاز ده."_s, u"No working camera was found on this device."_s);
}

QString unusableText() {
    return trText(u"الكاميرا مش شغالة. اتأكد إنها مسموح لها وجرب تاني."_s,
                  u"The camera could not be used. Check its permission and try again."_s);
}

// A camera session, or CameraPhotoError when the module or a camera is missing.
std::unique_ptr<CameraSession> openCamera(bool preferFront) {
    CameraSession* session = nullptr;
    try {
        // If constructing the static throws, it stays uninitialised, so the next photo tries to
        // load the module again.
        static CameraModule module;  // opened once, at the first photo
        session = module.tarvo_camera_open(preferFront);
    } catch (...) {
        // Whatever went wrong while loading or opening is reported as a missing camera, so callers
        // have one error type to handle.
        throw CameraPhotoError(noCameraText());
    }
    if (!session) throw CameraPhotoError(noCameraText());
    return std::unique_ptr<CameraSession>(session);
}

// What the dialog closes with: the still, or the camera's failure.
struct CameraShot {
    QImage image;
    bool failed = false;
};

}  // namespace

QCoro::Task<std::optional<QByteArray>> CameraPhotoDialogPicker::takePhoto(QWidget* context, CameraPhotoRequest request) {
    // Opened before any widget is made, so a missing camera raises the error without a dialog
    // appearing.
    const std::unique_ptr<CameraSession> session = openCamera(request.preferFrontCamera);

    auto* content = new QWidget;
    QWidget* preview = withKey(session->createPreview(content), u"camera-photo-preview"_s);
    preview->setMinimumSize(previewWidth / 2, previewHeight / 2);
    // Must follow setMinimumSize(), whose height it replaces: the preview may narrow to 240 but
    // stays 360 high.
    preview->setFixedHeight(previewHeight);
    Column{preview}.attachTo(content);
    // The session can outlive the dialog's content, so the callbacks hold a guarded pointer and do
    // nothing once the content is deleted.
    const QPointer<QWidget> shown(content);
    session->start([shown](const QImage& image) { if (shown) AppDialog::closeWith(shown.data(), CameraShot{image}); },
                   [shown] { if (shown) AppDialog::closeWith(shown.data(), CameraShot{{}, true}); });

    auto* cancel = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"camera-photo-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* take = bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"camera-photo-take"_s),
                          u"التقط الصورة"_s, u"Take Photo"_s);
    take->setIcon(materialIcon(u"photo_camera"_s, [] { return AppPalette::white; }));
    // The button only borrows the session; ownership stays with the unique_ptr above.
    CameraSession* camera = session.get();
    take->setOnPressed([camera] { camera->capture(); });

    AppDialogParts parts;
    parts.title = trText(u"صورة سيلفي"_s, u"Selfie"_s);
    parts.content = content;
    parts.actions = {cancel, take};
    parts.size = AppDialogSize::md;
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"photo_camera"_s, [] { return AppPalette::blue600; });
    const std::optional<CameraShot> shot = co_await AppDialog::run<CameraShot>(context, std::move(parts));
    // No result means the dialog was closed without a shot, as Cancel does. That is not an error.
    if (!shot) co_return std::nullopt;
    if (shot->failed) throw CameraPhotoError(unusableText());
    const int maxWidth = request.maxWidth;
    const int quality = request.jpegQuality;
    // The image and the numbers are captured by value, so the worker does not refer to the
    // coroutine's locals.
    QByteArray bytes = co_await runOffThread(
        [image = shot->image, maxWidth, quality] { return compressCameraPhoto(image, maxWidth, quality); });
    // Empty bytes mean that the still was null or could not be encoded.
    if (bytes.isEmpty()) throw CameraPhotoError(unusableText());
    co_return bytes;
}

}  // namespace tarvo
