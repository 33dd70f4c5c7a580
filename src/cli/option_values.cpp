#include "cli/option_values.h"

#include "core/text/parse_number.h"

namespace solvara {

std::optional<double> readNumber(std::string_view text, const InputLimit& limit,
                                 std::string& problem) {
    const std::optional<double> value = parseStrictNumber(text);
    if (value && limit.contains(*value)) return value;
    problem = "\"" + std::string(text) + "\" is not a number " + limit.rangeText();
    return std::nullopt;
}

CLI::Validator numberIn(const InputLimit& limit) {
    return CLI::Validator(
        [limit](const std::string& text) {
            std::string problem;
            readNumber(text, limit, problem);
            return problem;
        },
        limit.rangeText());
}

CLI::Validator nonEmpty(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) { return text.empty() ? "needs " + what : std::string(); },
        "");
}

void addModelOption(CLI::App& command, std::string& model) {
    command
        .add_option("--model", model,
                    "Model of the solution: classic (the default) or thermodynamic (pK(T) from "
                    "reaction enthalpies, molalities, conventional pH of the standard buffers)")
        ->check(CLI::IsMember({"classic", "thermodynamic"}));
}

}  // namespace solvara
