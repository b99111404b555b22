#pragma once

#include <QtCore/QLibrary>

#include <memory>

namespace tarvo::host {

// A plug-in made by a module of the data folder, opened the first time the plug-in is used: the
// libraries a module brings (media, printing, positioning) would otherwise load with the program and
// delay its first frame. Without the module, calls go to the interface's own stand-in, which offers
// nothing.
template <typename Plugin>
class LazyPlugin {
public:
    // `entry` is the module's C function that makes the plug-in; `offNotice` is warned once when the
    // module or its entry is missing.
    LazyPlugin(const QString& modulePath, const char* entry, const char* offNotice)
        : module_(modulePath), entry_(entry), offNotice_(offNotice) {}

    // The module's plug-in, or the stand-in; the module is opened at the first call.
    Plugin& target() const {
        if (!tried_) {
            tried_ = true;
            using Create = Plugin* (*)();
            if (const auto create = reinterpret_cast<Create>(module_.resolve(entry_)))
                plugin_.reset(create());
            else
                qWarning("%s: %s", offNotice_, qPrintable(module_.errorString()));
        }
        return plugin_ ? *plugin_ : standIn_;
    }
    // The plug-in only when already made: what was never started needs no stopping.
    Plugin* ifLoaded() const { return plugin_.get(); }

private:
    mutable QLibrary module_;  // never unloaded: the plug-in's code lives in it
    const char* entry_;
    const char* offNotice_;
    mutable bool tried_ = false;
    mutable std::unique_ptr<Plugin> plugin_;
    mutable Plugin standIn_;
};

}  // namespace tarvo::host
