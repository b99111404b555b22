#include "placement_store.h"
