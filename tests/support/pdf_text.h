#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace solvara::testing {

// The text of a PDF file as a reader extracts it.
inline std::string pdfText(const std::string& file) {
    const std::string command = "pdftotext -layout '" + file + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        text.append(buffer.data(), read);
    return text;
}

}  // namespace solvara::testing
