/*
 * Asks the platform's loader which module holds the address of appLibraryFolder and returns that
 * module's folder, or an empty string when the query fails.
 */
#include "core/utils/app_library_folder.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <array>
#else
#include <dlfcn.h>
#endif

namespace tarvo {

QString appLibraryFolder() {
    // Asked of the code's own address: the library holding this function is the application library.
#if defined(Q_OS_WIN)
    HMODULE module = nullptr;
    // The first flag makes the second argument an address instead of a module name; the other
    // leaves the reference count alone, so the handle must not be freed.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&appLibraryFolder), &module))
        return {};
    std::array<wchar_t, 32768> path{};
    const DWORD length = GetModuleFileNameW(module, path.data(), DWORD(path.size()));
    // Zero means failure, and a length equal to the buffer size means the path was cut off.
    if (length == 0 || length >= path.size()) return {};
    return QFileInfo(QString::fromWCharArray(path.data(), int(length))).absolutePath();
#else
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&appLibraryFolder), &info) || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
}

}  // namespace tarvo
