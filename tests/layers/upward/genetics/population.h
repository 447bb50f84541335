// genetics/ may use base/ below it; neither text/ beside it nor anything above it.
#include <vector>

#include "genetics/geno.h"
#include "state/tables.h"
#include "text/console.h"
#include "base/numbering.h"
