/*
 * Turns a plant's packed genotype into per-trait sums from QTL effects and marker effects, and
 * into a major-gene status. Each evaluator scans the locus map once in its constructor, setting a
 * bit per relevant locus and keeping pointers into the caller's effect tables, so those tables
 * must outlive it. Its of or status method then reads only those bits, word by word, and
 * heterozygous loci add nothing. The free functions at the end build a fresh evaluator and pack
 * the plant on every call.
 */
#include "genetics/evaluation.h"

#include "base/internal_error.h"

namespace tf {

namespace {

void check_locus_rows(const LocusMap& locmap) {
  TF_BUG_ASSERT(locmap.size() <= static_cast<std::size_t>(NLOCI));
}

// Locus i is bit i % kGenoWordBits of word i / kGenoWordBits, the layout for_each_homozygous reads
// back.
void mark(PackedChromatid& loci, std::size_t locus) {
  loci[locus / kGenoWordBits] |= std::uint64_t{1} << (locus % kGenoWordBits);
}

// Callers pass only nonzero words; with x == 0 the loop would not end.
int lowest_bit(std::uint64_t x) {
#if defined(__GNUC__)
  return __builtin_ctzll(x);
#else
  int n = 0;
  for (; (x & 1U) == 0; x >>= 1) ++n;
  return n;
#endif
}

// Calls visit(locus, hom2) for every locus of `loci` at which the plant is
// homozygous, in locus order; hom2 is 1 for 2/2 and 0 for 1/1.
template <class Visit>
void for_each_homozygous(const PackedPlant& plant, const PackedChromatid& loci, Visit&& visit) {
  for (std::size_t w = 0; w < static_cast<std::size_t>(kGenoWords); ++w) {
    const std::uint64_t a = plant.chromatid[0][w];
    const std::uint64_t b = plant.chromatid[1][w];
    // A set bit is allele 2 on that chromatid, so a & b marks 2/2 and ~(a | b) marks 1/1; masking
    // with loci drops heterozygous loci, unmarked loci and tail bits past the map.
    const std::uint64_t hom2 = a & b;
    // hits &= hits - 1 clears the lowest set bit, so hits 0b1010 visits bit 1, then bit 3, each
    // once.
    for (std::uint64_t hits = (hom2 | ~(a | b)) & loci[w]; hits != 0; hits &= hits - 1) {
      const int bit = lowest_bit(hits);
      visit(w * kGenoWordBits + static_cast<std::size_t>(bit),
            static_cast<std::size_t>((hom2 >> bit) & 1U));
    }
  }
}

}  // namespace

GenotypicTerms::GenotypicTerms(const LocusMap& locmap, const QtlEffectTable& qtleff) {
  check_locus_rows(locmap);
  for (std::size_t i = 0; i < locmap.size(); ++i) {
    const std::int32_t q = locmap[i].code;
    // Only codes 1..qtleff.size() count; markers, 0 and codes past the table stay unmarked.
    if (q <= 0 || static_cast<std::size_t>(q) > qtleff.size()) continue;
    mark(loci_, i);
    effects_[i] = &qtleff[index_of(q)];
  }
}

TraitValues GenotypicTerms::of(const PackedPlant& plant) const {
  TraitValues sums{};
  for_each_homozygous(plant, loci_, [&](std::size_t locus, std::size_t hom2) {
    // hom2 0 reads genotype class 1 and hom2 1 reads class 2; the heterozygous class is never
    // read.
    const TraitValues& cell = (*effects_[locus])[hom2];
    for (std::size_t t = 0; t < NTRAIT; ++t) sums[t] += cell[t];
  });
  return sums;
}

PredictionTerms::PredictionTerms(const LocusMap& locmap, const MarkerEffects& mrkeff) {
  check_locus_rows(locmap);
  TF_BUG_ASSERT(mrkeff.size() == static_cast<std::size_t>(NCOEF));
  std::array<bool, NMRK> seen{};
  for (std::size_t i = 0; i < locmap.size(); ++i) {
    const std::int32_t code = locmap[i].code;
    // Only codes -1..-NMRK are markers; QTL codes, 0 and codes below -NMRK are skipped.
    if (code >= 0 || code < -NMRK) continue;
    mark(loci_, i);
    const std::size_t m = index_of(-code);
    effects_[i] = &mrkeff[m];
    marker_[i] = static_cast<std::int32_t>(m);
    // Set once any marker appears on a second row, which sends of() down the per-marker path.
    repeated_ = repeated_ || seen[m];
    seen[m] = true;
  }
  intercept_ = &mrkeff[NCOEF - 1];
}

TraitValues PredictionTerms::of(const PackedPlant& plant) const {
  static constexpr double kScore[2] = {-1.0, 1.0};  // 1/1, 2/2
  TraitValues sums{};
  if (repeated_) {
    // A repeated marker takes the score of its last homozygous row.
    std::array<std::int8_t, NMRK> score{};
    std::array<const TraitValues*, NMRK> effects{};
    for_each_homozygous(plant, loci_, [&](std::size_t locus, std::size_t hom2) {
      const auto m = static_cast<std::size_t>(marker_[locus]);
      score[m] = hom2 == 1 ? 1 : -1;
      effects[m] = effects_[locus];
    });
    for (std::size_t m = 0; m < static_cast<std::size_t>(NMRK); ++m) {
      if (score[m] == 0) continue;
      for (std::size_t t = 0; t < NTRAIT; ++t) {
        sums[t] += static_cast<double>(score[m]) * (*effects[m])[t];
      }
    }
  } else {
    // With no repeats each row is its own marker: 1/1 adds minus its effect, 2/2 adds its effect.
    for_each_homozygous(plant, loci_, [&](std::size_t locus, std::size_t hom2) {
      const TraitValues& effects = *effects_[locus];
      for (std::size_t t = 0; t < NTRAIT; ++t) sums[t] += kScore[hom2] * effects[t];
    });
  }
  for (std::size_t t = 0; t < NTRAIT; ++t) sums[t] += (*intercept_)[t];
  return sums;
}

MajorGeneRows::MajorGeneRows(const LocusMap& locmap) {
  check_locus_rows(locmap);
  for (std::size_t i = 0; i < locmap.size(); ++i) {
    if (locmap[i].code == MAJORQTL) rows_[count_++] = static_cast<std::int32_t>(i);
  }
}

std::int32_t MajorGeneRows::status(const PackedPlant& plant) const {
  std::int32_t status = 0;
  for (std::size_t r = 0; r < count_; ++r) {
    const auto locus = static_cast<std::size_t>(rows_[r]);
    const std::uint64_t bit = std::uint64_t{1} << (locus % kGenoWordBits);
    const bool a2 = (plant.chromatid[0][locus / kGenoWordBits] & bit) != 0;
    const bool b2 = (plant.chromatid[1][locus / kGenoWordBits] & bit) != 0;
    // A later row overrides an earlier one unless it is 2/2: one row gives 2 for 1/1, 1 for a
    // heterozygote and 0 for 2/2, and no MAJORQTL rows give 0.
    if (!a2 && !b2) {
      status = 2;
    } else if (a2 != b2) {
      status = 1;
    }
  }
  return status;
}

TraitValues genotypic_values(const PlantGeno& plant, const LocusMap& locmap,
                             const QtlEffectTable& qtleff) {
  return GenotypicTerms(locmap, qtleff).of(pack(plant));
}

std::int32_t fhb_status(const PlantGeno& plant, const LocusMap& locmap) {
  return MajorGeneRows(locmap).status(pack(plant));
}

TraitValues prediction(const PlantGeno& plant, const LocusMap& locmap,
                       const MarkerEffects& mrkeff) {
  return PredictionTerms(locmap, mrkeff).of(pack(plant));
}

}  // namespace tf
