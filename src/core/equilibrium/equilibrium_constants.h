#pragma once

#include "core/equilibrium/equilibrium_model.h"

namespace solvara {

// The settings of the equilibrium model every pH result depends on. The model is a per-user
// setting of the desktop program or an option of a command, not a field of the defaults file.
struct EquilibriumConstants {
    double daviesC = -0.3;  // linear coefficient of the Davies equation, with its sign
    double highIonicStrengthLimit = 0.1;  // mol/L; results above it are flagged unreliable
    EquilibriumModel model = EquilibriumModel::classic;
};

}  // namespace solvara
