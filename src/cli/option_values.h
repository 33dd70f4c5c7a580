#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/input_limits.h"

namespace solvara {

// The number in `text` when it is written in plain decimal notation and lies in `limit`;
// otherwise none, and `problem` says why ("\"-1\" is not a number of 0 or more").
std::optional<double> readNumber(std::string_view text, const InputLimit& limit,
                                 std::string& problem);

// For an option that takes one such number; CLI11 puts the option's name before the problem.
CLI::Validator numberIn(const InputLimit& limit);

// For an option that names something (a file, a salt): an empty text is refused rather than
// taken for "none"; `what` is "a file name" and the like.
CLI::Validator nonEmpty(const std::string& what);

// --model classic|thermodynamic, which model of the solution the command computes with.
void addModelOption(CLI::App& command, std::string& model);

}  // namespace solvara
