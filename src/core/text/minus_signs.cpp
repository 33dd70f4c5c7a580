#include "core/text/minus_signs.h"

namespace solvara {

bool isMinusSign(char32_t codePoint) {
    return (codePoint >= U'\u2010' && codePoint <= U'\u2015') || codePoint == U'\u2212' ||
           codePoint == U'\uFE63' || codePoint == U'\uFF0D';
}

}  // namespace solvara
