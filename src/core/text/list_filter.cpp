#include "core/text/list_filter.h"

#include <algorithm>

#include "core/text/windows1252_case.h"

namespace solvara {

namespace {

constexpr std::string_view kPatternCharacters = ".[]()|*+?\\$";
constexpr std::string_view kBlanks = " \t";

char lowerCase(char c) {
    return static_cast<char>(windows1252LowerCase(static_cast<unsigned char>(c)));
}

std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

ListFilter::ListFilter(std::string_view filterText) : filterText_(filterText) {
    const std::string_view plain = withoutOuterBlanks(filterText);
    if (plain.empty() || filterText == ".") {
        kind_ = Kind::everything;
    } else if (filterText.find_first_of(kPatternCharacters) == std::string_view::npos) {
        kind_ = Kind::plainText;
        plainText_.assign(plain);
        std::transform(plainText_.begin(), plainText_.end(), plainText_.begin(), lowerCase);
    } else {
        kind_ = Kind::pattern;
        // A failed pattern leaves the new engine matching nothing, which is exactly what the
        // list must show then.
        compiled_ = engine_.SetPattern(filterText);
    }
}

bool ListFilter::passes(std::string_view text) const {
    switch (kind_) {
        case Kind::everything:
            return true;
        case Kind::plainText:
            return std::search(text.begin(), text.end(), plainText_.begin(), plainText_.end(),
                               [](char item, char wanted) { return lowerCase(item) == wanted; }) !=
                   text.end();
        case Kind::pattern:
            return engine_.Find(text).matched;
    }
    return false;
}

std::string ListFilter::nothingListedText() const {
    if (kind_ == Kind::pattern && !compiled_.succeeded()) {
        return "\"" + filterText_ + "\" is no pattern the filter can read: " + compiled_.message +
               " (at character " + std::to_string(compiled_.position + 1) + ")";
    }
    return "Nothing matches \"" + filterText_ + "\".";
}

}  // namespace solvara
