#pragma once

#include <optional>
#include <string_view>

namespace solvara {

// Which model of the solution every pH result is worked out with.
//   classic: pKa at 25 degC with a linear dpKa/dT, the Davies-type equation with the user's
//            coefficient, concentrations in mol/L.
//   thermodynamic: pK(T) from the reaction's enthalpy and heat capacity (or its source's own
//            equation), activities by the Bates-Guggenheim form of the extended Debye-Hueckel
//            equation, molalities, pH on the conventional scale of the standard buffers.
enum class EquilibriumModel { classic, thermodynamic };

// "classic" or "thermodynamic", as options, settings and reports spell them.
std::string_view modelName(EquilibriumModel model) noexcept;
// The model of that name; none for any other text.
std::optional<EquilibriumModel> parseEquilibriumModel(std::string_view name) noexcept;

}  // namespace solvara
