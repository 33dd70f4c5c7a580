#include "core/document/file_name_from_title.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace solvara {

namespace {

// Well below the 255 bytes of a file name, even when every Windows-1252 character takes three
// bytes in UTF-8 and an extension follows.
constexpr std::size_t kMaxNameLength = 80;
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

bool unsavable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F || kForbidden.find(c) != std::string_view::npos;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "CON", "com1.txt": such names open a device on Windows whatever their extension.
bool isDeviceName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    std::string stem(name.substr(0, name.find('.')));
    std::transform(stem.begin(), stem.end(), stem.begin(), upper);
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::string fileNameFromTitle(std::string_view title) {
    std::string name(title.substr(0, kMaxNameLength));
    std::replace_if(name.begin(), name.end(), unsavable, '_');
    const std::size_t kept = name.find_last_not_of(" .");
    name.erase(kept == std::string::npos ? 0 : kept + 1);
    if (name.empty()) return "untitled";
    if (isDeviceName(name)) name.insert(std::min(name.find('.'), name.size()), 1, '_');
    return name;
}

}  // namespace solvara
