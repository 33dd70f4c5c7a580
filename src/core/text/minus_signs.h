#pragma once

namespace solvara {

// Whether `codePoint` is one of the characters printed texts use for a minus sign: the hyphens
// and dashes U+2010 to U+2015, MINUS SIGN U+2212, SMALL HYPHEN-MINUS U+FE63 and FULLWIDTH
// HYPHEN-MINUS U+FF0D. Papers and web pages print negative numbers with them, so a number pasted
// from there reads as the number it shows. The ASCII hyphen-minus itself is not among them.
bool isMinusSign(char32_t codePoint);

}  // namespace solvara
