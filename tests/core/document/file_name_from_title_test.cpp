#include "core/document/file_name_from_title.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace solvara {
namespace {

TEST(FileNameFromTitle, CharactersAFileNameCannotHoldAreReplaced) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"sodium dihydrogenphosphate/disodium hydrogenphosphate",
         "sodium dihydrogenphosphate_disodium hydrogenphosphate"},
        {"Tris/Tris\xB7HCl", "Tris_Tris\xB7HCl"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"tab\there\nline\x7F", "tab_here_line_"},
        {"Buffer1", "Buffer1"},
        {"pH 7.4 ", "pH 7.4"},
        {"ends with dots...", "ends with dots"},
        {"", "untitled"},
        {" . ", "untitled"},
        {"CON", "CON_"},
        {"nul.buf", "nul_.buf"},
        {"com3", "com3_"},
        {"COM0", "COM0"},
        {"Console", "Console"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(fileNameFromTitle(title), name) << title;
}

TEST(FileNameFromTitle, AVeryLongTitleIsCut) {
    const std::string name = fileNameFromTitle(std::string(300, 'x') + "/y");
    EXPECT_EQ(name, std::string(80, 'x'));
}

}  // namespace
}  // namespace solvara
