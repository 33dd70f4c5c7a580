#include "core/program/acid_thermodynamics.h"

#include <cstddef>

#include "core/program/reference_library.h"

namespace solvara {
namespace {

StepThermodynamics fromEntry(const LibraryAcidStep& step) {
    StepThermodynamics out;
    out.pK = step.pK;
    out.deltaH = step.deltaH;
    out.deltaCp = step.deltaCp;
    if (step.pKEquation) {
        const LibraryPKEquation& e = *step.pKEquation;
        out.equation = PKEquation{e.a, e.b, e.c, e.d};
    }
    return out;
}

}  // namespace

AcidThermodynamics thermodynamicsOf(const BLAcid& acid) {
    AcidThermodynamics data;
    if (!acid.stepsValid()) return data;
    const LibraryAcid* entry = ReferenceLibrary::builtIn().FindAcidDescribing(acid);
    if (entry != nullptr && entry->steps.size() == static_cast<std::size_t>(acid.steps)) {
        for (const LibraryAcidStep& step : entry->steps) data.steps.push_back(fromEntry(step));
        data.fromLibrary = true;
        return data;
    }
    for (int k = 0; k < acid.steps; ++k) {
        StepThermodynamics step;
        step.pK = acid.pKa[static_cast<std::size_t>(k)];
        step.dpKdT = acid.dpKadT[static_cast<std::size_t>(k)];
        data.steps.push_back(step);
    }
    return data;
}

BLAcid::StepValues thermodynamicPKs(const AcidThermodynamics& data, double temperature) {
    BLAcid::StepValues pKs{};
    for (std::size_t k = 0; k < data.steps.size() && k < pKs.size(); ++k) {
        pKs[k] = pKAtTemperature(data.steps[k], temperature);
    }
    return pKs;
}

}  // namespace solvara
