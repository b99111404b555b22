#pragma once

// The camera module's C entry: the app opens the module, and Qt Multimedia with it, when a photo is first
// taken, so the start-up does not load them.

#include "core/widgets/camera/camera_session.h"

#if defined(_WIN32)
#  define TARVO_CAMERA_EXPORT __declspec(dllexport)
#else
#  define TARVO_CAMERA_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// A session on the front camera when `preferFront` and the machine has one, else on the default camera;
// null when the machine has no camera. The caller owns it.
TARVO_CAMERA_EXPORT tarvo::CameraSession* tarvo_camera_open(bool preferFront);
}
