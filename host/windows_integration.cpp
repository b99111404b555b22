#include "windows_integration.h"
