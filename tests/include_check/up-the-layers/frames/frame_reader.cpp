#include "screen/configuration.h"
