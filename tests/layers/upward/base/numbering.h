// The ground floor uses nothing of the tree: not even the layer above it.
#include <cstdint>

#include "base/internal_error.h"
#include "genetics/genome.h"
