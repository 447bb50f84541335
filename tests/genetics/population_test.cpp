// The populations, given the game's hooks (game/populations.h): the lines
// they print, and where those stand among the draws, show when f2plant and
// rilines call their hooks.
#include "genetics/population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "base/internal_error.h"
#include "game/populations.h"
#include "genetics/effects.h"
#include "genetics/evaluation.h"
#include "genetics/meiosis.h"
#include "test_genome.h"

namespace tf {
namespace {

using fixture::advanced;
using fixture::same_state;
using fixture::seeded;

using Parents = std::array<std::int32_t, 2>;

// Console output that notes the state of the random stream as each line ends.
class LineStates : public std::streambuf {
 public:
  // Keeps a reference to the stream, so the stream must outlive this buffer; the state copied at
  // each line end is whatever the stream holds at that moment.
  explicit LineStates(const RandomStream& stream) : stream_(stream) {}
  // One entry per finished line: its text without the newline, and a copy of the stream's state
  // when that newline was written. A last line with no newline is never recorded.
  std::vector<std::pair<std::string, RandomStream>> lines;

 protected:
  // No put area is ever set, so the stream buffer sends every character here one at a time, which
  // lets each newline be matched to the stream state at that exact point.
  int_type overflow(int_type c) override {
    if (c == '\n') {
      lines.emplace_back(current_, stream_);
      current_.clear();
    } else {
      current_ += static_cast<char>(c);
    }
    // Returning the character rather than eof reports success, so the ostream goes on writing.
    return c;
  }

 private:
  const RandomStream& stream_;
  std::string current_;
};

class Population : public testing::Test {
 protected:
  // The fixture seeds 101, 102 and 103 are fixed, so every test starts from the same locus map,
  // parents and marker effects.
  Population()
      : locmap_(fixture::random_locus_map(101)),
        qtleff_(NQTL),
        pargeno_(fixture::random_parents(102)),
        mrkeff_(fixture::random_marker_effects(103)),
        model_{locmap_, qtleff_, pargeno_, mrkeff_},
        con_(in_, out_) {
    // Fills the QTL effect table from the locus map before any test reads it.
    geneffects(locmap_, qtleff_);
    // Parent 1 resists at the major gene, parent 2 does not.
    for (std::size_t i = 0; i < locmap_.size(); ++i) {
      if (locmap_[i].code == MAJORQTL) {
        pargeno_[0][i] = 1;
        pargeno_[1][i] = 2;
      }
    }
  }

  // Four tables with one slot per plant, all sized before f2plant fills them, since f2plant is
  // handed them and does not size them here.
  struct F2 {
    GenoTable geno;
    std::vector<Parents> plantpar;
    std::vector<std::int32_t> fhbstat;
    std::vector<TraitValues> pred;
    explicit F2(std::size_t n) : geno(n), plantpar(n), fhbstat(n), pred(n) {}
  };

  F2 make_f2(const std::vector<Parents>& crosspar, const std::vector<std::int32_t>& sizes,
             RandomStream& stream, Console& con) {
    std::size_t n = 0;
    // Negative sizes count as zero, so {3, 0, 2} gives 5 entries and {-4, 1} gives 1.
    for (const std::int32_t s : sizes) n += static_cast<std::size_t>(std::max(s, 0));
    F2 f2(n);
    // cross_lines(con) is the hook through which f2plant prints each cross line to the given
    // console.
    f2plant(model_, crosspar, sizes, stream, f2.geno, f2.plantpar, f2.fhbstat, f2.pred,
            cross_lines(con));
    return f2;
  }
  F2 make_f2(const std::vector<Parents>& crosspar, const std::vector<std::int32_t>& sizes,
             RandomStream& stream) {
    return make_f2(crosspar, sizes, stream, con_);
  }

  // Parent numbers are 1-based and are not range-checked here; p1 gives chromatid 0 and p2
  // chromatid 1.
  PlantGeno parent_plant(std::int32_t p1, std::int32_t p2) const {
    PlantGeno plant;
    plant.chromatid[0] = pargeno_[static_cast<std::size_t>(p1) - 1];
    plant.chromatid[1] = pargeno_[static_cast<std::size_t>(p2) - 1];
    return plant;
  }

  LocusMap locmap_;
  QtlEffectTable qtleff_;
  ParentGenotypes pargeno_;
  MarkerEffects mrkeff_;
  GenomeModel model_;
  // The input is empty; the output collects every console line so the tests can compare it.
  std::istringstream in_;
  std::ostringstream out_;
  Console con_;
};

// With empty cross tables there is no line, no entry and no draw: the stream still equals a fresh
// seed -12.
TEST_F(Population, NoCrossesPrintNothingAndDrawNothing) {
  RandomStream stream = seeded(-12);
  const F2 f2 = make_f2({}, {}, stream);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(f2.geno.size(), 0U);
  EXPECT_TRUE(same_state(stream, seeded(-12)));
}

TEST_F(Population, EachCrossPrintsItsLineAndMakesItsPlants) {
  RandomStream stream = seeded(-12);
  // Cross 2 has size 0 and still prints its line but makes no plant, so the 5 plants are 3 of {1,
  // 2} then 2 of {10, 11}. Each plant takes 2 * NLOCI draws, 10 * NLOCI in all. Line and cross
  // numbers are right-aligned in widths 2 and 3.
  const F2 f2 = make_f2({{1, 2}, {15, 4}, {10, 11}}, {3, 0, 2}, stream);
  EXPECT_EQ(out_.str(),
            "    Cross   1: Line  1 x Line  2\n"
            "    Cross   2: Line 15 x Line  4\n"
            "    Cross   3: Line 10 x Line 11\n");
  const std::vector<Parents> plantpar = {{1, 2}, {1, 2}, {1, 2}, {10, 11}, {10, 11}};
  EXPECT_EQ(f2.plantpar, plantpar);
  EXPECT_TRUE(same_state(stream, advanced(seeded(-12), 5 * 2 * NLOCI)));
}

TEST_F(Population, CrossLineComesBeforeTheCrossDraws) {
  RandomStream stream = seeded(-12);
  LineStates states(stream);
  std::ostream out(&states);
  Console con(in_, out);
  make_f2({{1, 2}, {3, 4}, {5, 6}}, {2, 0, 3}, stream, con);
  ASSERT_EQ(states.lines.size(), 3U);
  EXPECT_TRUE(same_state(states.lines[0].second, seeded(-12)));
  const RandomStream after_cross1 = advanced(seeded(-12), 2 * 2 * NLOCI);
  EXPECT_TRUE(same_state(states.lines[1].second, after_cross1));
  EXPECT_TRUE(same_state(states.lines[2].second, after_cross1));
}

TEST_F(Population, PlantsAreTwoMeiosesOfTheF1) {
  const std::vector<Parents> crosses = {{3, 7}, {2, 1}};
  RandomStream stream = seeded(-55);
  const F2 f2 = make_f2(crosses, {4, 5}, stream);

  // The reference replays two meioses of each cross's F1 per plant, in entry order, from the same
  // seed, and compares the genotypes and values entry by entry.
  const RecombinationMap map(locmap_);
  RandomStream reference = seeded(-55);
  std::size_t e = 0;
  for (const Parents& p : crosses) {
    const PlantGeno f1 = parent_plant(p[0], p[1]);
    // The first cross has parents {3, 7} and 4 plants; the second has 5.
    for (int n = 0; n < (p[0] == 3 ? 4 : 5); ++n, ++e) {
      SCOPED_TRACE(e);
      PlantGeno plant;
      meiosis(f1, map, plant.chromatid[0], reference);
      meiosis(f1, map, plant.chromatid[1], reference);
      EXPECT_EQ(fixture::read_codes(f2.geno, e).chromatid, plant.chromatid);
      EXPECT_EQ(f2.fhbstat[e], fhb_status(plant, locmap_));
      EXPECT_EQ(f2.pred[e], prediction(plant, locmap_, mrkeff_));
    }
  }
  // Ending on the reference state shows f2plant draws nothing beyond the two meioses per plant.
  EXPECT_TRUE(same_state(stream, reference));
}

TEST_F(Population, SelfCrossGivesTheParentLine) {
  RandomStream stream = seeded(-3);
  // A self-cross F1 is homozygous, so each plant equals the parent line whatever is drawn, but the
  // draws are still taken: 6 plants × 2 × NLOCI.
  const F2 f2 = make_f2({{1, 1}, {2, 2}}, {3, 3}, stream);
  for (std::size_t e = 0; e < 6; ++e) {
    SCOPED_TRACE(e);
    const std::int32_t p = e < 3 ? 1 : 2;
    EXPECT_EQ(fixture::read_codes(f2.geno, e).chromatid, parent_plant(p, p).chromatid);
    EXPECT_EQ(f2.fhbstat[e], p == 1 ? 2 : 0);
  }
  EXPECT_TRUE(same_state(stream, advanced(seeded(-3), 6 * 2 * NLOCI)));
}

TEST_F(Population, CrossesOutsideTheTablesAreRefusedBeforeAnyLine) {
  struct Case {
    std::vector<Parents> crosspar;
    std::vector<std::int32_t> sizes;
    std::size_t entries;
  };
  // Each case must throw before any output or draw: parent 0 is below the 1-based range, parent 16
  // is beyond the parents, sizes of 4 overflow 3 entries, and 1 cross meets 2 sizes.
  const Case cases[] = {
      {{{1, 2}, {0, 3}}, {1, 1}, 2},  // parent 0
      {{{1, 16}}, {1}, 1},            // parent 16
      {{{1, 2}, {3, 4}}, {2, 2}, 3},  // more plants than entries
      {{{1, 2}}, {1, 1}, 2},          // cross tables of unequal length
  };
  for (const Case& c : cases) {
    F2 f2(c.entries);
    RandomStream stream = seeded(-1);
    EXPECT_THROW(f2plant(model_, c.crosspar, c.sizes, stream, f2.geno, f2.plantpar, f2.fhbstat,
                         f2.pred, cross_lines(con_)),
                 InternalError);
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(same_state(stream, seeded(-1)));
  }
}

TEST_F(Population, NegativeCrossSizeMakesNoPlant) {
  F2 f2(2);
  // Nonzero values in entry 1 show that f2plant zeroes every entry before filling any.
  f2.pred[1] = {5, 5, 5};
  f2.fhbstat[1] = 2;
  RandomStream stream = seeded(-1);
  // The size of -4 makes no plant but still prints cross 1's line. The single plant of cross 2
  // lands in entry 0 and takes 2 * NLOCI draws.
  f2plant(model_, {{1, 2}, {3, 4}}, {-4, 1}, stream, f2.geno, f2.plantpar, f2.fhbstat, f2.pred,
          cross_lines(con_));
  EXPECT_EQ(out_.str(), "    Cross   1: Line  1 x Line  2\n    Cross   2: Line  3 x Line  4\n");
  EXPECT_EQ(f2.plantpar[0], (Parents{3, 4}));
  // The entry no cross reached keeps the zeros set at the start.
  EXPECT_EQ(f2.pred[1], (TraitValues{}));
  EXPECT_EQ(f2.fhbstat[1], 0);
  EXPECT_TRUE(same_state(stream, advanced(seeded(-1), 2 * NLOCI)));
}

// The six lines that the task3_lines hook prints, whatever the number of entries.
constexpr const char* kTaskThreeLines =
    "   \n"
    "  ---------------\n"
    "   \n"
    "  Developing homozygous lines\n"
    "  Please wait ...\n"
    "   \n";

TEST_F(Population, NoEntriesGiveOnlyTheSixLines) {
  GenoTable geno(0);
  std::vector<TraitValues> g_ri, pred_ri;
  std::vector<std::int32_t> fhbstat_ri;
  RandomStream stream = seeded(-9);
  // Zero entries still print the six lines but take no draw.
  rilines(model_, stream, geno, g_ri, pred_ri, fhbstat_ri, task3_lines(con_));
  EXPECT_EQ(out_.str(), kTaskThreeLines);
  EXPECT_TRUE(same_state(stream, seeded(-9)));
}

TEST_F(Population, LinesAreTheSelfedPlantsWithTheirValues) {
  RandomStream stream = seeded(-71);
  F2 f2 = make_f2({{1, 2}, {4, 9}}, {12, 4}, stream);
  // Makes sure at least one of cross 1's 12 plants is heterozygous at the major gene, so the
  // selfing really changes something.
  ASSERT_NE(std::count(f2.fhbstat.begin(), f2.fhbstat.begin() + 12, 1), 0);
  const GenoTable before = f2.geno;
  const RandomStream start = stream;
  // Clears the cross lines so only the output of rilines is compared.
  out_.str("");

  // 16 = 12 + 4 entries; each line table must match the geno table in length.
  std::vector<TraitValues> g_ri(16), pred_ri(16);
  std::vector<std::int32_t> fhbstat_ri(16);
  rilines(model_, stream, f2.geno, g_ri, pred_ri, fhbstat_ri, task3_lines(con_));
  EXPECT_EQ(out_.str(), kTaskThreeLines);

  const RecombinationMap map(locmap_);
  RandomStream reference = start;
  for (std::size_t e = 0; e < 16; ++e) {
    SCOPED_TRACE(e);
    PlantGeno line = fixture::read_codes(before, e);
    // The reference selfs a copy of each entry in turn from the saved start state, so the order in
    // which rilines draws is checked too.
    selfing(line, map, reference);
    const PlantGeno stored = fixture::read_codes(f2.geno, e);
    EXPECT_EQ(stored.chromatid, line.chromatid);
    EXPECT_EQ(stored.chromatid[0], stored.chromatid[1]);
    EXPECT_EQ(g_ri[e], genotypic_values(line, locmap_, qtleff_));
    EXPECT_EQ(pred_ri[e], prediction(line, locmap_, mrkeff_));
    EXPECT_EQ(fhbstat_ri[e], fhb_status(line, locmap_));
    // A selfed line is homozygous, so its status is never 1.
    EXPECT_TRUE(fhbstat_ri[e] == 0 || fhbstat_ri[e] == 2);
  }
  EXPECT_TRUE(same_state(stream, reference));
  // Each entry takes 10 * NLOCI draws: 16 entries take 160 * NLOCI.
  EXPECT_TRUE(same_state(stream, advanced(start, 16 * 10 * NLOCI)));
}

TEST_F(Population, HomozygousPlantGivesTheSameLine) {
  GenoTable geno(2);
  fixture::write_codes(geno, 0, parent_plant(5, 5));
  fixture::write_codes(geno, 1, parent_plant(1, 1));
  std::vector<TraitValues> g_ri(2), pred_ri(2);
  std::vector<std::int32_t> fhbstat_ri(2);
  RandomStream stream = seeded(-4);
  rilines(model_, stream, geno, g_ri, pred_ri, fhbstat_ri, task3_lines(con_));
  EXPECT_EQ(fixture::read_codes(geno, 0).chromatid, parent_plant(5, 5).chromatid);
  EXPECT_EQ(fixture::read_codes(geno, 1).chromatid, parent_plant(1, 1).chromatid);
  EXPECT_EQ(fhbstat_ri[1], 2);
  EXPECT_EQ(g_ri[1], genotypic_values(parent_plant(1, 1), locmap_, qtleff_));
}

TEST_F(Population, LineTablesOfUnequalLengthAreRefused) {
  GenoTable geno(2);
  // pred_ri has length 1 against 2 for the others; the refusal comes before any of the six lines
  // is printed.
  std::vector<TraitValues> g_ri(2), pred_ri(1);
  std::vector<std::int32_t> fhbstat_ri(2);
  RandomStream stream = seeded(-4);
  EXPECT_THROW(rilines(model_, stream, geno, g_ri, pred_ri, fhbstat_ri, task3_lines(con_)),
               InternalError);
  EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace tf
