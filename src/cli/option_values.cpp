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

}  // namespace solvara
