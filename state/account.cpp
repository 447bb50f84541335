/*
 * Charges the game's account in single precision: budget prices a count of units of one task from
 * COST, budget2 prices the plots of a trial from the location counts, and both pass the expense to
 * one shared charge that either takes it from the balance or refuses it. Each outcome is reported
 * on the console and recorded in overflag.
 */
#include "state/account.h"

#include <string>

#include "base/internal_error.h"
#include "state/fixed_data.h"
#include "state/tables.h"
#include "text/text_format.h"

namespace tf {

namespace {

// Makes or refuses one charge and reports it; `decimals` is 0 for budget
// and 2 for budget2. True when made.
bool charge(Console& con, float expense, float& balance, std::int32_t& overflag, int decimals) {
  // An exact balance is spent down to 0: for example, a balance of 100 against an expense of 100
  // is charged.
  if (balance >= expense) {
    overflag = 0;
    balance = balance - expense;
    con.spacer();
    con.formatted_line("          --->>> Remaining balance: $ " +
                       fixed_field(balance, 12, decimals));
    con.spacer();
    return true;
  }
  con.spacer();
  con.formatted_line("          --->>> Expenses exceed remaining funds");
  con.formatted_line("                    Balance:  $ " + fixed_field(balance, 12, decimals));
  con.formatted_line("                    Expenses: $ " + fixed_field(expense, 12, decimals));
  con.spacer();
  // A refused charge leaves the balance as it was.
  overflag = 1;
  return false;
}

}  // namespace

bool budget(Console& con, std::int32_t nunits, TaskCode task, float& balance,
            std::int32_t& overflag) {
  // A task outside this range would index past COST; the check throws InternalError before any
  // charge is made.
  TF_BUG_ASSERT(task >= TaskCode::kStartCharge && task <= TaskCode::kInbredLines);
  const float expense = static_cast<float>(nunits) * COST[static_cast<std::size_t>(task)];
  return charge(con, expense, balance, overflag, 0);
}

bool budget2(Console& con, std::int32_t nkept, TaskCode task, float& balance,
             std::int32_t& overflag, std::int32_t nloc_yp, std::int32_t nloc_fhb) {
  TF_BUG_ASSERT(task >= TaskCode::kYieldProteinTrial && task <= TaskCode::kThreeTraitTrial);
  const float kept = static_cast<float>(nkept);
  // The price per entry is the plot price times the number of locations. For example, 2
  // yield-and-protein locations and 1 Fhb location with 10 entries give 840 for task 4, 50 for
  // task 5 and (84 + 5) × 10 = 890 for task 6.
  const float yp_plot = static_cast<float>(nloc_yp) * COST[TaskCode::kYieldProteinTrial];
  const float fhb_plot = static_cast<float>(nloc_fhb) * COST[TaskCode::kFhbTrial];
  float expense = 0.0F;
  if (task == TaskCode::kYieldProteinTrial) {
    expense = yp_plot * kept;
  } else if (task == TaskCode::kFhbTrial) {
    expense = fhb_plot * kept;
  } else {
    expense = (yp_plot + fhb_plot) * kept;
  }
  return charge(con, expense, balance, overflag, 2);
}

std::int32_t nkeep(const std::vector<std::int32_t>& keep) {
  std::int32_t nkept = 0;
  for (const std::int32_t k : keep) {
    if (k == 1) ++nkept;
  }
  return nkept;
}

}  // namespace tf
