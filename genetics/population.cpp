/*
 * Makes the F2 plants of each requested cross, then selfs every entry into an inbred line, storing
 * genotypes in GENO with each entry's Fhb status, marker predictions and, for the lines, genotypic
 * values. Both functions check table sizes first and build the recombination map and evaluators
 * once. They then walk the entries in order, drawing from the one random stream, so the order of
 * entries and draws fixes the results.
 */
#include "genetics/population.h"

#include <algorithm>

#include "base/internal_error.h"
#include "genetics/evaluation.h"
#include "genetics/meiosis.h"

namespace tf {

namespace {

// The entry tables must all have one row per entry.
template <class... Tables>
void require_entry_rows(std::size_t nplant, const Tables&... tables) {
  // Fold over every table: each must have exactly nplant rows.
  TF_BUG_ASSERT(((tables.size() == nplant) && ...));
}

// Parents within the parent table and room for every plant asked for; a
// negative cross size makes no plant. Checked before anything is printed or
// drawn.
void require_crosses(const GenomeModel& model,
                     const std::vector<std::array<std::int32_t, 2>>& crosspar,
                     const std::vector<std::int32_t>& crosssize, std::size_t nplant) {
  TF_BUG_ASSERT(crosspar.size() == crosssize.size());
  // Parent numbers must lie in 1..npar, the smaller of the parent table's row count and NPAR.
  const auto npar =
      static_cast<std::int32_t>(std::min(model.pargeno.size(), static_cast<std::size_t>(NPAR)));
  std::size_t plants = 0;
  for (std::size_t c = 0; c < crosssize.size(); ++c) {
    for (const std::int32_t p : crosspar[c]) {
      TF_BUG_ASSERT(p >= 1 && p <= npar);
    }
    // A negative size counts as 0, so plants is the number of entries the crosses fill.
    plants += static_cast<std::size_t>(std::max(crosssize[c], 0));
  }
  TF_BUG_ASSERT(plants <= nplant);
}

}  // namespace

void f2plant(const GenomeModel& model, const std::vector<std::array<std::int32_t, 2>>& crosspar,
             const std::vector<std::int32_t>& crosssize, RandomStream& stream, GenoTable& geno,
             std::vector<std::array<std::int32_t, 2>>& plantpar,
             std::vector<std::int32_t>& fhbstat_f2, std::vector<TraitValues>& pred_f2,
             const CrossStart& cross_start) {
  const std::size_t nplant = geno.size();
  require_entry_rows(nplant, plantpar, fhbstat_f2, pred_f2);
  require_crosses(model, crosspar, crosssize, nplant);
  const RecombinationMap map(model.locmap);
  const PredictionTerms prediction_terms(model.locmap, model.mrkeff);
  const MajorGeneRows major_gene(model.locmap);

  // Entries past the last cross keep status 0 and zero predictions, while their GENO rows and
  // parents stay as they were.
  std::fill(fhbstat_f2.begin(), fhbstat_f2.end(), 0);
  std::fill(pred_f2.begin(), pred_f2.end(), TraitValues{});

  // The F1 and the new plant, in GENO's packing.
  PackedPlant f1;
  PackedPlant plant;
  std::size_t e = 0;
  for (std::size_t c = 0; c < crosspar.size(); ++c) {
    const std::array<std::int32_t, 2>& parents = crosspar[c];
    // Runs before each cross, even one of size 0 that makes no plant.
    if (cross_start) cross_start(c, parents);
    pack_chromatid(model.pargeno[index_of(parents[0])].data(), f1.chromatid[0]);
    pack_chromatid(model.pargeno[index_of(parents[1])].data(), f1.chromatid[1]);
    for (std::int32_t n = 0; n < crosssize[c]; ++n, ++e) {
      plantpar[e] = parents;
      // An F2 plant joins two gametes of the same F1, with chromatid 0's gamete drawn first.
      meiosis(f1, map, plant.chromatid[0], stream);
      meiosis(f1, map, plant.chromatid[1], stream);
      geno.write_plant(e, plant);
      fhbstat_f2[e] = major_gene.status(plant);
      pred_f2[e] = prediction_terms.of(plant);
    }
  }
}

void rilines(const GenomeModel& model, RandomStream& stream, GenoTable& geno,
             std::vector<TraitValues>& g_ri, std::vector<TraitValues>& pred_ri,
             std::vector<std::int32_t>& fhbstat_ri, const LinesStart& lines_start) {
  const std::size_t nplant = geno.size();
  require_entry_rows(nplant, g_ri, pred_ri, fhbstat_ri);
  const RecombinationMap map(model.locmap);
  const GenotypicTerms genotypic_terms(model.locmap, model.qtleff);
  const PredictionTerms prediction_terms(model.locmap, model.mrkeff);
  const MajorGeneRows major_gene(model.locmap);

  // Called once, before the first draw.
  if (lines_start) lines_start();

  PackedPlant plant;
  for (std::size_t e = 0; e < nplant; ++e) {
    geno.read_plant(e, plant);
    // The plant is overwritten in place, so afterwards GENO holds the lines and no longer the F2
    // plants.
    selfing(plant, map, stream);
    geno.write_plant(e, plant);
    g_ri[e] = genotypic_terms.of(plant);
    fhbstat_ri[e] = major_gene.status(plant);
    pred_ri[e] = prediction_terms.of(plant);
  }
}

}  // namespace tf
