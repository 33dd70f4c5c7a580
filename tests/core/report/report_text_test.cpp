#include "core/report/report_text.h"

#include <gtest/gtest.h>

namespace solvara {
namespace {

TEST(ReportText, PlacesTextsByColumnAndLineFromTheTop) {
    Report report;
    report.items = {
        ReportText{{100, -170}, "second"},
        ReportText{{100, -100}, "Title", reportTitleFont},
        ReportText{{400, -170}, "12.5", reportTextFont, ReportAlignment::right},
        ReportFormulaText{{300, -240}, "x <SUBSTANCEFORMULA> = 1", "pK_w"},
        ReportText{{320, -240}, "crowded"},
        ReportText{{1000, -240}, "ab", reportTextFont, ReportAlignment::centre},
        ReportLine{{0, -300}, {100, -300}, {}},
    };
    EXPECT_EQ(reportAsText(report),
              "     Title\n"
              "     second     12.5\n"
              "               x pK_w = 1 crowded                ab\n");
}

TEST(ReportText, ReadsLinesFromTheTopAndTextsFromTheLeftWithFormulasAsGiven) {
    Report report;
    report.items = {
        ReportText{{900, -170}, "12.5 mL", reportTextFont, ReportAlignment::right},
        ReportText{{100, -100}, "Title", reportTitleFont},
        ReportFormulaText{{100, -170}, "<SUBSTANCEFORMULA>:", "Na_2HPO_4"},
        ReportText{{1000, -170}, "ab", reportTextFont, ReportAlignment::centre},
        ReportLine{{0, -300}, {100, -300}, {}},
    };
    const auto readFormula = [](std::string_view formula) {
        std::string plain(formula);
        std::erase(plain, '_');
        return plain;
    };
    EXPECT_EQ(reportAsReadingText(report, readFormula), "Title\nNa2HPO4: 12.5 mL ab\n");
}

}  // namespace
}  // namespace solvara
