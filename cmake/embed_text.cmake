# Writes OUTPUT, a C++ source defining `std::string_view FUNCTION()` in
# namespace solvara that returns the bytes of INPUT, so the program carries
# the file instead of looking for it at run time.
file(READ ${INPUT} content)
string(FIND "${content}" ")solvara_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp
"// Generated from ${INPUT} by cmake/embed_text.cmake; edit that file instead.
#include \"${HEADER}\"

namespace solvara {

std::string_view ${FUNCTION}() {
    return R\"solvara_text(${content})solvara_text\";
}

}  // namespace solvara
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
