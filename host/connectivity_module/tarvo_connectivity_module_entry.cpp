#include "qt_connectivity.h"

// The module's entry: a new plug-in, owned by the caller.
extern "C" Q_DECL_EXPORT tarvo::ConnectivityPlugin* tarvo_connectivity_create_plugin() {
    return new tarvo::host::QtConnectivity;
}
