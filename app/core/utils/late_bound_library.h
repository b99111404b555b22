#pragma once

#include <QtCore/QLibrary>

#include <type_traits>

namespace tarvo {

// A C library loaded at its first use instead of with the application, so the start-up does not pay
// for what only an export or an import needs. `function` returns the library's function of that name
// in the type its header declares; a library or function that is missing throws StateError naming it.
class LateBoundLibrary {
public:
    explicit LateBoundLibrary(const char* fileName);

    template <class Function>
    Function* function(const char* name) {
        static_assert(std::is_function_v<Function>);
        return reinterpret_cast<Function*>(address(name));
    }

private:
    QFunctionPointer address(const char* name);

    QLibrary library_;
};

}  // namespace tarvo

// Inside a table of a late-bound library's functions (a struct with a LateBoundLibrary `library` declared
// before it): a member of the C function's own name and type, bound when the table is made.
#define TARVO_LATE_BOUND(name) \
    std::add_pointer_t<decltype(::name)> name = library.function<decltype(::name)>(#name)
