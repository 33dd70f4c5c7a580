#include "core/equilibrium/equilibrium_model.h"

namespace solvara {

std::string_view modelName(EquilibriumModel model) noexcept {
    return model == EquilibriumModel::thermodynamic ? "thermodynamic" : "classic";
}

std::optional<EquilibriumModel> parseEquilibriumModel(std::string_view name) noexcept {
    if (name == "classic") return EquilibriumModel::classic;
    if (name == "thermodynamic") return EquilibriumModel::thermodynamic;
    return std::nullopt;
}

}  // namespace solvara
