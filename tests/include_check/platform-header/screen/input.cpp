#include "platform/session.h"
