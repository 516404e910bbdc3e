# Builds files into a target. Declare `std::span<const EmbeddedFile> <function>();` where it is needed: it lists
# them, each under its file name without folder and extension.
function(embed_files target function)
    set(blobs "")
    set(rows "")
    foreach(file IN LISTS ARGN)
        get_filename_component(name "${file}" NAME_WE)
        string(MAKE_C_IDENTIFIER "${function}_${name}" symbol)
        string(APPEND blobs
            "asm(R\"(.pushsection .rodata\n${symbol}: .incbin \"${file}\"\n${symbol}_end:\n.popsection)\");\n"
            "extern \"C\" const char ${symbol}[], ${symbol}_end[];\n")
        string(APPEND rows "        {\"${name}\", {${symbol}, ${symbol}_end}},\n")
    endforeach()
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
#include "engine/core/EmbeddedFile.h"
#include <vector>
@blobs@
std::span<const EmbeddedFile> @function@() {
    static const std::vector<EmbeddedFile> files{
@rows@    };
    return files;
}
]])
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${ARGN}")
    target_sources(${target} PRIVATE "${source}")
endfunction()
