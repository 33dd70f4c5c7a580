#pragma once

#include <string>
#include <string_view>

#include "core/text/rexi_search.h"

namespace solvara {

// Decides which items a filtered list shows, and says why it shows none.
//
// An empty filter, one of blanks only, or "." shows every item. A filter without any of the
// pattern characters . [ ] ( ) | * + ? \ $ is plain text, as a user looking for a name types
// it ("tris", "acetic acid", "HPO_4^{2-}"): an item is shown when its text contains it, without
// regard to letter case, blanks kept and the filter's leading and trailing blanks dropped.
// Any other filter is a pattern: an item is shown when some non-empty part of its text (its
// name or its formula, as the list chooses) matches it; a pattern with an error shows nothing.
class ListFilter {
  public:
    explicit ListFilter(std::string_view filterText);

    bool passes(std::string_view text) const;
    bool showsEverything() const { return kind_ == Kind::everything; }

    // What a list shows instead of entries when the filter passes none of them: that nothing
    // matches, or why the pattern cannot be read and where.
    std::string nothingListedText() const;

  private:
    enum class Kind { everything, plainText, pattern };

    std::string filterText_;
    Kind kind_;
    // The lower-case letters of the plain text.
    std::string plainText_;
    REXI_Search engine_;
    PatternResult compiled_;
};

}  // namespace solvara
