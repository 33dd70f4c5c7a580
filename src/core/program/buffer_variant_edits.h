#pragma once

#include <string_view>

#include "core/buffer/buffer_database.h"

namespace solvara {

namespace buffer_editor_messages {

// Asked with Yes and No.
inline constexpr std::string_view kReplaceDefault = "Default buffer already exists, replace?";
inline constexpr std::string_view kDeleteVariant =
    "Are you sure you want to delete buffer from the database?";
inline constexpr std::string_view kDeleteGroup =
    "Are you sure you want to delete group and all buffers\nin the group from the database?";

// What Add variant still needs, in the order of the form.
inline constexpr std::string_view kAddNeedsGroup =
    "To add a variant, select its buffer group in the tree.";
inline constexpr std::string_view kAddNeedsName = "To add a variant, give it a name.";
inline constexpr std::string_view kAddNeedsFirstReagent =
    "To add a variant, choose its 1st reagent.";
inline constexpr std::string_view kAddNeedsSecondReagent =
    "To add a variant, choose its 2nd reagent.";
inline constexpr std::string_view kAddNeedsMainComponent =
    "To add a variant, choose its main component.";
inline constexpr std::string_view kAddNeedsFreeName =
    "To add a variant, give it a name no variant of the group has.";

}  // namespace buffer_editor_messages

// Why `edited` cannot be added to the group as a new variant: the first of the messages above
// that applies; empty when it can be added.
std::string_view VariantAddProblem(const BufferDatabase& buffers, std::string_view groupName,
                                   const Buffer& edited);

// A group of the buffer database has at most one default variant: only default variants are
// offered in the design view's buffer list. Storing a variant marked default takes the mark from
// the group's other default, in the same step, so the group is never left with two or none.

// The group's default variant that storing `edited` would displace: none when `edited` is not
// marked default. When `edited` replaces a variant, that variant is not counted.
Buffer* DisplacedDefault(const BufferDatabase& buffers, std::string_view groupName,
                         const Buffer& edited, std::string_view replacedVariantName = {});

// Adds a copy of `buffer` to the group (a new id). None, and nothing changes, when the database
// refuses it (no such group, the name taken, no id left).
Buffer* AddVariantAsOnlyDefault(BufferDatabase& buffers, std::string_view groupName,
                                const Buffer& buffer);
// Puts a copy of `buffer` (its id kept) in place of the variant `oldVariantName`. False, and
// nothing changes, when the database refuses it (no such group, another variant has the name).
bool ReplaceVariantAsOnlyDefault(BufferDatabase& buffers, std::string_view groupName,
                                 std::string_view oldVariantName, const Buffer& buffer);

}  // namespace solvara
