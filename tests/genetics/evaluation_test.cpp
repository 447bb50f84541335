/*
 * Checks the trait sums, the marker prediction and the FHB status against plain reference loops
 * over a fixture map and its effect tables. The fixture calls geneffects on the map and a table of
 * NQTL rows before each test body runs. The reference functions restate the rules row by row, so
 * exact equality also pins the order of the floating-point additions. Further cases cover
 * heterozygous and homozygous plants, codes outside the tables, tables of the wrong size and a
 * marker that stands on two rows.
 */
#include "genetics/evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/internal_error.h"
#include "genetics/effects.h"
#include "test_genome.h"

namespace tf {
namespace {

class Evaluation : public testing::Test {
 protected:
  // Fixed seeds, 77 for the map and 78 for the marker effects, make every run see the same tables.
  Evaluation()
      : locmap_(fixture::random_locus_map(77)),
        qtleff_(NQTL),
        mrkeff_(fixture::random_marker_effects(78)) {
    geneffects(locmap_, qtleff_);
  }

  // Index of the first row coded MAJORQTL; it falls back to row 0 when no row is, so the tests
  // rely on the fixture map holding one.
  std::size_t major_locus() const {
    for (std::size_t i = 0; i < locmap_.size(); ++i) {
      if (locmap_[i].code == MAJORQTL) return i;
    }
    return 0;
  }

  LocusMap locmap_;
  QtlEffectTable qtleff_;
  MarkerEffects mrkeff_;
};

// The sums as the rules define them, over codes in row order.
TraitValues reference_values(const PlantGeno& plant, const LocusMap& locmap,
                             const QtlEffectTable& qtleff) {
  TraitValues sums{};
  for (std::size_t i = 0; i < locmap.size(); ++i) {
    const std::int32_t q = locmap[i].code;
    if (q <= 0) continue;
    const std::int32_t a = plant.chromatid[0][i];
    const std::int32_t b = plant.chromatid[1][i];
    // Class 0 is 1/1 and class 1 is 2/2; a heterozygous locus, 1/2 or 2/1, falls into class 2 and
    // adds nothing.
    const std::size_t g = a == 1 && b == 1 ? 0 : a == 2 && b == 2 ? 1 : 2;
    if (g == 2) continue;
    for (std::size_t t = 0; t < NTRAIT; ++t)
      sums[t] += qtleff[static_cast<std::size_t>(q) - 1][g][t];
  }
  return sums;
}

TraitValues reference_prediction(const PlantGeno& plant, const LocusMap& locmap,
                                 const MarkerEffects& mrkeff) {
  TraitValues sums{};
  for (std::size_t i = 0; i < locmap.size(); ++i) {
    const std::int32_t code = locmap[i].code;
    if (code >= 0) continue;
    const std::int32_t a = plant.chromatid[0][i];
    const std::int32_t b = plant.chromatid[1][i];
    // Marker scores: 1/1 gives -1, 2/2 gives +1, a heterozygote 0; a marker coded -m reads row m -
    // 1 of the effects.
    const int score = a == 1 && b == 1 ? -1 : a == 2 && b == 2 ? 1 : 0;
    for (std::size_t t = 0; t < NTRAIT; ++t) {
      sums[t] += static_cast<double>(score) * mrkeff[static_cast<std::size_t>(-code) - 1][t];
    }
  }
  // Row NCOEF - 1 acts as the intercept, added once after all markers.
  for (std::size_t t = 0; t < NTRAIT; ++t) sums[t] += mrkeff[NCOEF - 1][t];
  return sums;
}

TEST_F(Evaluation, AllHeterozygousEntry) {
  for (const PlantGeno& plant : {fixture::uniform_plant(1, 2), fixture::uniform_plant(2, 1)}) {
    const TraitValues values = genotypic_values(plant, locmap_, qtleff_);
    for (const double v : values) {
      EXPECT_EQ(v, 0.0);
      // The sums start at +0.0 and nothing is added to them, so a result of -0.0 would fail here.
      EXPECT_FALSE(std::signbit(v));
    }
    // With every marker scored 0, only the intercept row remains.
    EXPECT_EQ(prediction(plant, locmap_, mrkeff_), mrkeff_[NCOEF - 1]);
  }
}

TEST_F(Evaluation, SumsInRowOrderToTheLastBit) {
  std::mt19937 rng(79);
  for (int n = 0; n < 40; ++n) {
    SCOPED_TRACE(n);
    PlantGeno plant = fixture::random_plant(rng);
    // On odd rounds the plant becomes homozygous everywhere, so every QTL and every marker
    // contributes.
    if (n % 2 == 1) plant.chromatid[1] = plant.chromatid[0];  // a line
    // Exact equality, not a tolerance: a different order of additions can change the last bit.
    EXPECT_EQ(genotypic_values(plant, locmap_, qtleff_), reference_values(plant, locmap_, qtleff_));
    EXPECT_EQ(prediction(plant, locmap_, mrkeff_), reference_prediction(plant, locmap_, mrkeff_));
  }
}

TEST_F(Evaluation, HomozygousClassesAddTheirCells) {
  const PlantGeno ones = fixture::uniform_plant(1, 1);
  const PlantGeno twos = fixture::uniform_plant(2, 2);
  const TraitValues v1 = genotypic_values(ones, locmap_, qtleff_);
  const TraitValues v2 = genotypic_values(twos, locmap_, qtleff_);
  // Class 1 is the negation of class 2 cell by cell, so the sums are too.
  for (std::size_t t = 0; t < NTRAIT; ++t) EXPECT_EQ(v1[t], -v2[t]);
  // Keeps the negation check from passing trivially on all-zero sums.
  EXPECT_NE(v1[0], 0.0);
  const TraitValues p1 = prediction(ones, locmap_, mrkeff_);
  const TraitValues p2 = prediction(twos, locmap_, mrkeff_);
  // The two plants score -1 and +1 at every marker, so the marker terms cancel and twice the
  // intercept remains, up to rounding.
  for (std::size_t t = 0; t < NTRAIT; ++t) {
    EXPECT_NEAR(p1[t] + p2[t], 2 * mrkeff_[NCOEF - 1][t], 1e-9);
  }
}

TEST_F(Evaluation, FhbStatusAtTheMajorGene) {
  struct Case {
    std::int32_t a, b, status;
  };
  // The status counts copies of allele 1 at the major locus: 1/1 gives 2, either heterozygote 1,
  // and 2/2 gives 0.
  const Case cases[] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 2, 0}};
  std::mt19937 rng(80);
  const std::size_t major = major_locus();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
    PlantGeno plant = fixture::random_plant(rng);
    plant.chromatid[0][major] = c.a;
    plant.chromatid[1][major] = c.b;
    EXPECT_EQ(fhb_status(plant, locmap_), c.status);
  }
  LocusMap without = locmap_;
  // With no row coded MAJORQTL, even a 1/1 plant gets status 0.
  without[major].code = 0;
  EXPECT_EQ(fhb_status(fixture::uniform_plant(1, 1), without), 0);
}

TEST_F(Evaluation, CodesBeyondTheTablesAddNothing) {
  // A QTL code one past its table, a marker code one past its table, code 0, and a negative code
  // whose negation still fits in int32 must all be ignored.
  const LocusMap odd = {{NQTL + 1, 1, 0}, {-(NMRK + 1), 1, 5}, {0, 1, 9}, {-2147483647, 1, 9}};
  const PlantGeno ones = fixture::uniform_plant(1, 1);
  EXPECT_EQ(genotypic_values(ones, odd, qtleff_), (TraitValues{}));
  EXPECT_EQ(prediction(ones, odd, mrkeff_), mrkeff_[NCOEF - 1]);
}

TEST_F(Evaluation, TablesOfTheWrongSizeAreRefused) {
  const PlantGeno plant = fixture::uniform_plant(1, 1);
  // A marker table one row short and a locus table one row long both throw InternalError.
  EXPECT_THROW(prediction(plant, locmap_, MarkerEffects(NCOEF - 1)), InternalError);
  EXPECT_THROW(genotypic_values(plant, LocusMap(NLOCI + 1), qtleff_), InternalError);
  // A shorter locus table is fine: its rows are the first loci.
  EXPECT_EQ(fhb_status(plant, LocusMap{{MAJORQTL, 1, 0}}), 2);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// A marker on two rows takes the score of the last row at which the entry is
// homozygous, as a score table set row by row would hold it.
TEST(EvaluationRepeatedMarker, LastHomozygousRowSetsTheScore) {
  LocusMap locmap(NLOCI);
  // Rows below NQTL get QTL codes 1 to NQTL and later rows get marker codes -1, -2 and so on, all
  // on chromosome 1 with the row index as position.
  for (int i = 0; i < NLOCI; ++i)
    locmap[static_cast<std::size_t>(i)] = {i < NQTL ? i + 1 : -(i - NQTL + 1), 1, i};
  locmap[NLOCI - 1].code = -5;  // marker 512 is gone, marker 5 stands twice
  // Row NQTL + 4 originally holds marker 5, since i - NQTL + 1 = 5 there.
  const std::size_t first = NQTL + 4;
  const std::size_t second = NLOCI - 1;
  // Every row is zero, the intercept included, except marker 5's, so the prediction is the score
  // times {1, 2, 3}.
  MarkerEffects mrkeff(NCOEF, TraitValues{0.0, 0.0, 0.0});
  mrkeff[4] = {1.0, 2.0, 3.0};
  struct Case {
    const char* name;
    std::array<std::int32_t, 2> at_first;
    std::array<std::int32_t, 2> at_second;
    double score;
  };
  // For example, 2/2 then heterozygous keeps +1: a heterozygous later row does not reset the
  // score.
  const Case cases[] = {
      {"both rows 2/2", {2, 2}, {2, 2}, 1.0},
      {"2/2 then 1/1", {2, 2}, {1, 1}, -1.0},
      {"2/2 then heterozygous", {2, 2}, {1, 2}, 1.0},
      {"heterozygous then 1/1", {2, 1}, {1, 1}, -1.0},
      {"heterozygous on both", {1, 2}, {2, 1}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlantGeno plant = fixture::uniform_plant(1, 2);  // heterozygous everywhere else
    for (int h = 0; h < 2; ++h) {
      plant.chromatid[h][first] = c.at_first[h];
      plant.chromatid[h][second] = c.at_second[h];
    }
    EXPECT_EQ(prediction(plant, locmap, mrkeff), (TraitValues{c.score, 2 * c.score, 3 * c.score}));
  }
}

}  // namespace
}  // namespace tf
