#include "qt_location.h"

// The module's entry: a new plug-in, owned by the caller.
extern "C" Q_DECL_EXPORT tarvo::LocationPlugin* tarvo_location_create_plugin() { return new tarvo::host::QtLocation; }
