#include "native_plugins.h"
