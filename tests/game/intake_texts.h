// Console texts of the start of a run (the banner) and of the Crosses.csv
// intake, shared by the in-process tests and the tests on the built program.
#pragma once

#include <string>

namespace tf::test {

inline const std::string kBanner =
    "   \n"
    " Tillerfold - Amberline Version\n"
    " -------------------------------------------------\n"
    "   \n"
    "   \n";

inline const std::string kClosedPrompt =
    "  Make sure the CROSSES.CSV file is closed\n"
    "  Press <Enter> to continue\n";
inline const std::string kCreating = "   \n  Creating F2 plants within each cross ...\n";

}  // namespace tf::test
