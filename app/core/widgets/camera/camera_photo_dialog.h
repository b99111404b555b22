#pragma once

#include "core/widgets/camera/camera_photo_picker.h"

namespace tarvo {

// The application's camera picker: a dialog with the camera's live picture, "Take photo" and "Cancel".
// The camera comes from the camera module beside the application library; a machine without a camera
// (or without the module) gets CameraPhotoError at once, and a camera that fails while the dialog is
// open closes it with that error. The still is scaled and written off the UI thread.
class CameraPhotoDialogPicker : public CameraPhotoPicker {
public:
    QCoro::Task<std::optional<QByteArray>> takePhoto(QWidget* context, CameraPhotoRequest request) override;
};

}  // namespace tarvo
