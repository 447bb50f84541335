/*
 * Creates the game's tables at their sizes with every cell zero, and keeps the heads of the
 * results-table columns. The fixed heads are padded when the columns are constructed; value
 * columns are appended by count and then headed one at a time.
 */
#include "state/tables.h"

#include "base/internal_error.h"
#include "text/text_format.h"

namespace tf {

void CrossTables::create(std::size_t ncross) {
  crosssize.assign(ncross, 0);
  crosspar.assign(ncross, {0, 0});
}

void GenomeTables::create() {
  locmap.assign(NLOCI, LocusRow{});
  pargeno.assign(NPAR, {});
  qtleff.assign(NQTL, QtlEffect{});
  mrkeff.assign(NCOEF, TraitValues{});
}

void EntryTable::create(std::size_t nplant) {
  errmean.assign(nplant, 0.0);
  id.assign(nplant, 0);
  geno.create(nplant);
  fhbstat_f2.assign(nplant, 0);
  fhbstat_ri.assign(nplant, 0);
  pred_f2.assign(nplant, TraitValues{});
  pred_ri.assign(nplant, TraitValues{});
  g_ri.assign(nplant, TraitValues{});
  plantpar.assign(nplant, {0, 0});
  keep.assign(nplant, 0);
  pheno.assign(nplant, {});
}

ResultColumns::ResultColumns() {
  for (std::size_t c = 0; c < FIXEDCOLHEAD.size(); ++c) {
    // Each name is padded to COLWIDTH, so header cells line up with the values in the rows.
    colhead[c] = text_field(FIXEDCOLHEAD[c], COLWIDTH);
  }
}

std::size_t add_value_columns(ResultColumns& columns, std::size_t count) {
  const std::size_t first = static_cast<std::size_t>(columns.ncol);
  // The check comes before ncol changes, so a refused append leaves the columns untouched. For
  // example, ncol 10 with count 3 gives 13, which passes MAXCOL 12 and throws.
  TF_BUG_ASSERT(first + count <= static_cast<std::size_t>(MAXCOL));
  columns.ncol += static_cast<std::int32_t>(count);
  return first;
}

void set_column_head(ResultColumns& columns, std::size_t c, std::string_view name,
                     std::int32_t nlocs, float lsd) {
  // colhead holds the fixed heads first, so value column c is at NFIXEDCOL + c (c = 0 is
  // colhead[3]), while nlocs and lsd are indexed by c itself.
  columns.colhead[NFIXEDCOL + c] = text_field(name, COLWIDTH);
  columns.nlocs[c] = nlocs;
  columns.lsd[c] = lsd;
}

}  // namespace tf
