/*
 * Loads the application library and resolves the three C functions through which the host reaches
 * it. open() has to succeed before the rest is of use: until the pointers are set, prepare() does
 * nothing and registrar() and createRootView() give null. load() is open() followed at once by
 * prepare().
 */
#include "app_library.h"

#include <vector>

namespace tarvo::host {

bool AppLibrary::load(const QString& path) {
    if (!open(path)) return false;
    prepare();
    return true;
}

bool AppLibrary::open(const QString& path) {
    library_.setFileName(path);
    if (!library_.load()) {
        error_ = library_.errorString();
        return false;
    }
    prepare_ = reinterpret_cast<decltype(prepare_)>(library_.resolve(tarvoAppPrepareSymbol));
    registrar_ = reinterpret_cast<decltype(registrar_)>(library_.resolve(tarvoAppRegistrarSymbol));
    createRootView_ = reinterpret_cast<decltype(createRootView_)>(library_.resolve(tarvoAppRootViewSymbol));
    if (!prepare_ || !registrar_ || !createRootView_) {
        error_ = u"the application code has no entry"_s;
        return false;
    }
    return true;
}

void AppLibrary::prepare() const {
    if (prepare_) prepare_();
}

PlatformRegistrar* AppLibrary::registrar() const { return registrar_ ? registrar_() : nullptr; }

QWidget* AppLibrary::createRootView(const QList<QByteArray>& arguments, TarvoFirstFrameCallback firstFrame,
                                    void* context) const {
    if (!createRootView_) return nullptr;
    // Holds pointers into the caller's byte arrays and is gone when this call returns. The count
    // is passed along because no null pointer ends the list.
    std::vector<const char*> argv;
    for (const QByteArray& argument : arguments) argv.push_back(argument.constData());
    return createRootView_(int(argv.size()), argv.data(), firstFrame, context);
}

}  // namespace tarvo::host
