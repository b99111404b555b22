#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class PreferenceStore;

// Tells the user once, over the window of `context`, that the preference store of this start was found
// damaged and set aside, and what was lost with it; nothing when it was not.
QCoro::Task<> tellAboutSetAsidePreferences(QWidget* context, PreferenceStore& store);

}  // namespace tarvo
