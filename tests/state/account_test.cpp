/*
 * Checks the charges that budget and budget2 make against a balance. Each either takes the expense
 * off the balance and shows what remains, or, when the expense exceeds the balance, leaves the
 * balance alone, sets overflag to 1 and shows both amounts. budget prints whole dollars and
 * budget2 two decimals. Task codes that a function does not price throw InternalError before
 * anything changes, and nkeep counts the entries marked kept.
 */
#include "state/account.h"

#include <gtest/gtest.h>

#include <string>

#include "base/internal_error.h"
#include "state/tables.h"
#include "support/dialogue.h"

namespace tf {
namespace {

using test::ScriptedConsole;

TEST(Account, StartChargeAndRefusedChargeLines) {
  ScriptedConsole sc;
  float balance = 250000.0F;
  std::int32_t overflag = -1;
  // 4 start-charge units cost 100, so the balance drops to 249900 and overflag goes from -1 to 0.
  EXPECT_TRUE(budget(sc.con, 4, TaskCode::kStartCharge, balance, overflag));
  EXPECT_EQ(overflag, 0);
  EXPECT_EQ(balance, 249900.0F);
  // 400000 dollars
  EXPECT_FALSE(budget(sc.con, 100000, TaskCode::kMarkerScreening, balance, overflag));
  EXPECT_EQ(overflag, 1);
  EXPECT_EQ(balance, 249900.0F);
  // Whole dollars end in a point and are right-aligned in 13 characters; each message is framed by
  // lines of three spaces.
  EXPECT_EQ(sc.out.str(),
            "   \n"
            "          --->>> Remaining balance: $      249900.\n"
            "   \n"
            "   \n"
            "          --->>> Expenses exceed remaining funds\n"
            "                    Balance:  $      249900.\n"
            "                    Expenses: $      400000.\n"
            "   \n");
}

TEST(Account, TrialChargesShowTwoDecimals) {
  ScriptedConsole sc;
  float balance = 250000.0F;
  std::int32_t overflag = -1;
  // 40 entries at 5 yield-and-protein locations: 8400 dollars.
  EXPECT_TRUE(budget2(sc.con, 40, TaskCode::kYieldProteinTrial, balance, overflag, 5, 5));
  EXPECT_EQ(overflag, 0);
  // budget2 uses the same 13 characters with two decimals: '    241600.00'.
  EXPECT_EQ(sc.out.str(), "   \n          --->>> Remaining balance: $    241600.00\n   \n");
  EXPECT_EQ(balance, 241600.0F);
}

TEST(Account, TrialExpenseByTask) {
  struct Case {
    TaskCode task;
    std::int32_t nloc_yp;
    std::int32_t nloc_fhb;
    float expense;
  };
  // 40 kept entries, 5 yield-and-protein and 2 Fhb locations.
  const Case cases[] = {{TaskCode::kYieldProteinTrial, 5, 5, 8400.0F},
                        {TaskCode::kFhbTrial, 2, 2, 400.0F},
                        {TaskCode::kThreeTraitTrial, 5, 2, 8800.0F}};
  // The three-trait trial costs the two single-trait trials together: 8400 + 400 = 8800.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    ScriptedConsole sc;
    float balance = 10000.0F;
    std::int32_t overflag = -1;
    EXPECT_TRUE(budget2(sc.con, 40, c.task, balance, overflag, c.nloc_yp, c.nloc_fhb));
    EXPECT_EQ(overflag, 0);
    EXPECT_EQ(balance, 10000.0F - c.expense);
  }
}

TEST(Account, ChargesAtTheEdges) {
  struct Case {
    const char* name;
    float balance;
    std::int32_t units;
    TaskCode task;
    std::int32_t overflag;
    float after;
    std::string shown;
  };
  // An expense equal to the balance is allowed and leaves 0; 30 marker units cost 120, so a
  // balance of 119 is refused.
  const Case cases[] = {
      {"an expense equal to the balance is charged to 0", 120.0F, 30, TaskCode::kMarkerScreening, 0,
       0.0F, "   \n          --->>> Remaining balance: $           0.\n   \n"},
      {"zero units are charged and reported", 250000.0F, 0, TaskCode::kStartCharge, 0, 250000.0F,
       "   \n          --->>> Remaining balance: $      250000.\n   \n"},
      {"one dollar short is refused", 119.0F, 30, TaskCode::kMarkerScreening, 1, 119.0F,
       "   \n          --->>> Expenses exceed remaining funds\n"
       "                    Balance:  $         119.\n"
       "                    Expenses: $         120.\n   \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedConsole sc;
    float balance = c.balance;
    std::int32_t overflag = -1;
    const bool charged = budget(sc.con, c.units, c.task, balance, overflag);
    EXPECT_EQ(overflag, c.overflag);
    EXPECT_EQ(charged, c.overflag == 0);  // the outcome returned is the one in the flag
    EXPECT_EQ(balance, c.after);
    EXPECT_EQ(sc.out.str(), c.shown);
  }
}

// A task code that the procedure does not price is a fault of the caller,
// never an index past the price table; nothing is charged or shown.
TEST(Account, CodesWithoutTheirPriceAreInternalErrors) {
  ScriptedConsole sc;
  float balance = 1000.0F;
  std::int32_t overflag = -1;
  // budget refuses the trial and release codes, and budget2 the inbred-line and release codes;
  // overflag keeps its -1 throughout.
  EXPECT_THROW(
      static_cast<void>(budget(sc.con, 1, TaskCode::kYieldProteinTrial, balance, overflag)),
      InternalError);
  EXPECT_THROW(static_cast<void>(budget(sc.con, 1, TaskCode::kRelease, balance, overflag)),
               InternalError);
  EXPECT_THROW(
      static_cast<void>(budget2(sc.con, 1, TaskCode::kInbredLines, balance, overflag, 1, 1)),
      InternalError);
  EXPECT_THROW(static_cast<void>(budget2(sc.con, 1, TaskCode::kRelease, balance, overflag, 1, 1)),
               InternalError);
  EXPECT_EQ(balance, 1000.0F);
  EXPECT_EQ(overflag, -1);
  EXPECT_EQ(sc.out.str(), "");
}

TEST(Account, NkeepCountsOnlyTheValueOne) {
  // Only elements equal to 1 count; 0, 2 and -1 do not, giving 3 of six.
  EXPECT_EQ(nkeep({}), 0);
  EXPECT_EQ(nkeep({1, 0, 1, 2, -1, 1}), 3);
}

}  // namespace
}  // namespace tf
