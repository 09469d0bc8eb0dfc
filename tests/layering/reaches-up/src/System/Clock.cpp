// A runtime source that wrongly depends on the framework's logger.
#include "XELO/Logger.h"
