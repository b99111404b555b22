/*
 * Loads the library in the constructor and looks functions up by name afterwards. A constructed
 * object therefore has its library loaded, and address returns no null pointer, because both
 * failures throw.
 */
#include "core/utils/late_bound_library.h"

#include "core/utils/state_error.h"

namespace tarvo {

LateBoundLibrary::LateBoundLibrary(const char* fileName) : library_(QString::fromUtf8(fileName)) {
    if (!library_.load())
        throw StateError(u"The library %1 could not be loaded: %2"_s.arg(library_.fileName(), library_.errorString()));
}

QFunctionPointer LateBoundLibrary::address(const char* name) {
    const QFunctionPointer found = library_.resolve(name);
    if (!found)
        throw StateError(u"The library %1 has no function %2"_s.arg(library_.fileName(), QString::fromLatin1(name)));
    return found;
}

}  // namespace tarvo
