#include "cli/ph_titration_output.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/cli_app.h"
#include "cli/pdf_output.h"
#include "core/phcalc/titration_plot.h"
#include "core/text/windows1252.h"

namespace solvara {
namespace {

nlohmann::json number(double value) {
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

nlohmann::json marksJson(const std::vector<TitrationMark>& marks) {
    nlohmann::json list = nlohmann::json::array();
    for (const TitrationMark& mark : marks) {
        list.push_back({{"volume", number(mark.volume)}, {"pH", number(mark.pH)}});
    }
    return list;
}

nlohmann::json titrationJson(const Titration& titration) {
    nlohmann::json points = nlohmann::json::array();
    for (const TitrationPoint& point : titration.points) {
        points.push_back({{"volume", number(point.volume)},
                          {"pH", number(point.pH)},
                          {"dpHdV", number(point.slope)},
                          {"bufferCapacity", number(point.bufferCapacity)}});
    }
    return {{"success", true},
            {"titrant", windows1252ToUtf8(titration.titrantName)},
            {"titrantConcentration", number(titration.titrantConcentration)},
            {"temperature", number(titration.temperature)},
            {"sampleVolume", number(titration.sampleVolume)},
            {"points", std::move(points)},
            {"equivalencePoints", marksJson(titration.equivalencePoints)},
            {"halfEquivalencePoints", marksJson(titration.halfEquivalencePoints)}};
}

}  // namespace

int printPhTitration(const CpHCalculatorDoc& document, const TitrationRequest& request, bool json,
                     const std::string& pdf, std::ostream& out, std::ostream& err) {
    Titration titration;
    try {
        titration = titrate(document, request);
    } catch (const TitrationError& error) {
        err << windows1252ToUtf8(error.what()) << '\n';
        return exitCalculationFailed;
    }
    if (json) {
        out << titrationJson(titration).dump(2) << '\n';
    } else {
        out << titrationCsv(titration);
    }
    if (!pdf.empty() && !writeTitrationPdf(document, titration, pdf, err)) return exitUsageOrFile;
    return exitSuccess;
}

}  // namespace solvara
