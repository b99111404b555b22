#pragma once

// The C entry the host resolves in the loaded library.

class QWidget;
namespace tarvo {
class PlatformRegistrar;
}

#if defined(_WIN32)
#  if defined(TARVO_APP_LIBRARY)
#    define TARVO_APP_EXPORT __declspec(dllexport)
#  else
#    define TARVO_APP_EXPORT __declspec(dllimport)
#  endif
#else
#  define TARVO_APP_EXPORT __attribute__((visibility("default")))
#endif

using TarvoFirstFrameCallback = void (*)(void* context);

extern "C" {
// Begins, on pool threads, the start's work that needs no window (the preference store's driver, the
// bundled fonts); called once the library is loaded and the system's font configuration read, before the
// root view is asked for, which waits for whatever of that work is left.
TARVO_APP_EXPORT void tarvo_app_prepare();
// The registrar the host fills with the native plug-ins before it asks for the root view.
TARVO_APP_EXPORT tarvo::PlatformRegistrar* tarvo_app_platform_registrar();
// Starts the application with the program's arguments (UTF-8, without the program name) and returns
// its root view, or null when it cannot be created. `firstFrame` runs once the view has drawn its
// first frame.
TARVO_APP_EXPORT QWidget* tarvo_app_create_root_view(int argc, const char* const* argv,
                                                    TarvoFirstFrameCallback firstFrame, void* context);
}

inline constexpr const char* tarvoAppPrepareSymbol = "tarvo_app_prepare";
inline constexpr const char* tarvoAppRegistrarSymbol = "tarvo_app_platform_registrar";
inline constexpr const char* tarvoAppRootViewSymbol = "tarvo_app_create_root_view";
