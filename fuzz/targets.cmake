# Every fuzz target and what it links beside the library and Qt GUI; the libFuzzer build (fuzz/) and
# the robustness tests (tests/robustness/) both make their executables from this list.
set(TESSEN_FUZZ_TARGETS project globalvariable legacyxml package textfile communicationport fontfile importjournal)
set(TESSEN_FUZZ_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(tessen_fuzz_libraries_project tarvello_builtin_fonts)
set(tessen_fuzz_libraries_legacyxml Qt6::Xml tarvello_builtin_fonts)
set(tessen_fuzz_libraries_package tarvello_core)
set(tessen_fuzz_libraries_importjournal tarvello_core)

find_package(Qt6 6.4 REQUIRED COMPONENTS Xml)

# tessen_add_fuzz_executable(<executable> <target> [SOURCES ...]): <executable> from fuzz_<target>.cpp
# and SOURCES, linked with what the target needs.
function(tessen_add_fuzz_executable executable target)
    add_executable(${executable} ${TESSEN_FUZZ_SOURCE_DIR}/fuzz_${target}.cpp ${ARGN})
    target_include_directories(${executable} PRIVATE ${TESSEN_FUZZ_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${executable} PRIVATE tessen Qt6::Gui ${tessen_fuzz_libraries_${target}})
endfunction()
