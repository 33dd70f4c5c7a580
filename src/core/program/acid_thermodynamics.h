#pragma once

#include <vector>

#include "core/chemistry/bl_acid.h"
#include "core/equilibrium/step_pk.h"

namespace solvara {

// What the thermodynamic model knows of an acid's ionizations.
struct AcidThermodynamics {
    std::vector<StepThermodynamics> steps;  // one per step, first step first
    // False: no reference library entry has the acid's forms, so each step is the acid's own
    // pKa with its linear dpKa/dT, and reports say so.
    bool fromLibrary = false;
};

// Found by the acid's canonical forms, so a copy in a database or a document finds its data
// again.
AcidThermodynamics thermodynamicsOf(const BLAcid& acid);

// The stepwise pK of every step at a temperature (degC).
BLAcid::StepValues thermodynamicPKs(const AcidThermodynamics& data, double temperature);

}  // namespace solvara
