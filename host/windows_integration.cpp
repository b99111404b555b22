#include "windows_integration.h"

#ifdef Q_OS_WIN
#  include <windows.h>
#  include <dwmapi.h>
#  include <cstdio>
#  include <iostream>
#  include <io.h>
#endif

namespace tarvo::host {

#ifdef Q_OS_WIN
namespace {
constexpr const wchar_t* placementKey = L"Software\\Tarvo\\Zazudiz";
constexpr const wchar_t* placementValue = L"WindowPlacement";
constexpr const wchar_t* personalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr DWORD useImmersiveDarkMode = 20;

void reopenStream(FILE* stream, int descriptor) {
    FILE* reopened = nullptr;
    // When the console cannot be opened, the descriptor becomes a copy of the one stdout uses.
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) _dup2(_fileno(stdout), descriptor);
}
}  // namespace

void attachConsole() {
    // A successful attach ends here; the streams are reopened only for a console created below.
    if (AttachConsole(ATTACH_PARENT_PROCESS) || !IsDebuggerPresent()) return;
    if (!AllocConsole()) return;
    reopenStream(stdout, 1);
    reopenStream(stderr, 2);
    std::ios::sync_with_stdio();
}

// COM is set up per thread, so uninitialiseCom() belongs on the thread that called this.
void initialiseCom() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
void uninitialiseCom() { CoUninitialize(); }

std::optional<QByteArray> readPlacementFromRegistry() {
    // Room for exactly one record: a longer value makes the read fail, while a shorter one
    // succeeds and is cut to its real size below, for unpackPlacement() to refuse.
    QByteArray bytes(44, '\0');
    DWORD size = DWORD(bytes.size());
    if (RegGetValueW(HKEY_CURRENT_USER, placementKey, placementValue, RRF_RT_REG_BINARY, nullptr, bytes.data(),
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(int(size));
    return bytes;
}

bool writePlacementToRegistry(const QByteArray& record) {
    HKEY key = nullptr;
    // Creates the key when it does not exist yet, and asks for no right beyond setting values.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, placementKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueExW(key, placementValue, 0, REG_BINARY,
                                   reinterpret_cast<const BYTE*>(record.constData()), DWORD(record.size())) ==
                    ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

std::optional<quint32> readAppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The type filter makes the call fail for a value that is not a DWORD, so the four bytes are
    // never filled from something else.
    if (RegGetValueW(HKEY_CURRENT_USER, personalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return quint32(value);
}

void applyTitleBarTheme(WId window) {
    const auto light = readAppsUseLightTheme();
    if (!light) return;
    const BOOL dark = *light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window), useImmersiveDarkMode, &dark, sizeof(dark));
}

bool isColorizationChange(const void* nativeMessage) {
    // The pointer is read without a check, so it must point to a MSG.
    return static_cast<const MSG*>(nativeMessage)->message == WM_DWMCOLORIZATIONCOLORCHANGED;
}

std::optional<QByteArray> captureNativePlacement(WId window) {
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement fails unless the length is filled in beforehand.
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(reinterpret_cast<HWND>(window), &placement)) return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(&placement), sizeof(placement));
}

bool applyNativePlacement(WId window, const QByteArray& record) {
    // The size has to match before the copy below, which reads a whole structure from the bytes.
    if (record.size() != sizeof(WINDOWPLACEMENT)) return false;
    WINDOWPLACEMENT placement{};
    memcpy(&placement, record.constData(), sizeof(placement));
    return SetWindowPlacement(reinterpret_cast<HWND>(window), &placement) != FALSE;
}

#else

void attachConsole() {}
void initialiseCom() {}
void uninitialiseCom() {}
// These give the same answers as a failed call on Windows, so a caller that handles failure needs
// no platform check.
std::optional<QByteArray> readPlacementFromRegistry() { return std::nullopt; }
bool writePlacementToRegistry(const QByteArray&) { return false; }
std::optional<quint32> readAppsUseLightTheme() { return std::nullopt; }
void applyTitleBarTheme(WId) {}
bool isColorizationChange(const void*) { return false; }
std::optional<QByteArray> captureNativePlacement(WId) { return std::nullopt; }
bool applyNativePlacement(WId, const QByteArray&) { return false; }

#endif

}  // namespace tarvo::host
