# Instrumented builds run several times slower than a release build: a test function is given
# longer than QtTest's default five minutes before its watchdog stops it.
if(TESSEN_SANITIZE OR TESSEN_TSAN OR TESSEN_VALGRIND)
    set(TESSEN_TEST_TIMEOUT_ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=3600000")
else()
    set(TESSEN_TEST_TIMEOUT_ENVIRONMENT "")
endif()

# Under valgrind a test fails on any memory error and on memory it lost for good; what is lost
# inside system libraries and Qt is suppressed in tests/valgrind-suppressions.txt.
set(TESSEN_TEST_LAUNCHER "")
set(TESSEN_TEST_LAUNCHER_ENVIRONMENT "")
if(TESSEN_VALGRIND)
    find_program(TESSEN_VALGRIND_PROGRAM valgrind REQUIRED)
    set(TESSEN_TEST_LAUNCHER ${TESSEN_VALGRIND_PROGRAM} --tool=memcheck --error-exitcode=1 --leak-check=full
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40 --gen-suppressions=all
        --child-silent-after-fork=yes
        --suppressions=${PROJECT_SOURCE_DIR}/tests/valgrind-suppressions.txt)
    # Regular expressions are matched without Qt's machine-code compiler, whose code valgrind cannot
    # tell apart from a fault.
    set(TESSEN_TEST_LAUNCHER_ENVIRONMENT "QT_ENABLE_REGEXP_JIT=0")
endif()

# tessen_add_test(<name> [SOURCES ...] [LIBRARIES ...] [ENVIRONMENT ...] [ARGUMENTS ...])
#
# One Qt Test executable, registered with CTest and run headless. Without SOURCES the
# source is tst_<name>.cpp beside the calling CMakeLists.txt. TESSEN_TEST_DATA_DIR points
# at the calling folder's "data" folder, so tests never depend on the working directory;
# shared stand-ins are included as "support/<name>.h". The labels in TESSEN_TEST_LABELS of the
# calling folder are given to the test; tests labelled "library" are also built by the target
# tessen_library_tests. ARGUMENTS (test functions, data tags) limit what the entry runs.
function(tessen_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT;ARGUMENTS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES tst_${name}.cpp)
    endif()

    qt_add_executable(tst_${name} ${ARG_SOURCES})
    set_target_properties(tst_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tst_${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(tst_${name} PRIVATE
        TESSEN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

    add_test(NAME ${name} COMMAND ${TESSEN_TEST_LAUNCHER} $<TARGET_FILE:tst_${name}> ${ARG_ARGUMENTS})
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC ${TESSEN_TEST_TIMEOUT_ENVIRONMENT} ${TESSEN_TEST_LAUNCHER_ENVIRONMENT}
        ${ARG_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(TESSEN_TEST_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${TESSEN_TEST_LABELS}")
    endif()
    if("library" IN_LIST TESSEN_TEST_LABELS)
        add_dependencies(tessen_library_tests tst_${name})
    endif()
endfunction()

# tessen_add_test_run(<name> TEST <test> [ARGUMENTS ...] [LABELS ...])
#
# One more CTest entry for the executable that tessen_add_test(<test>) made, run headless with the
# ARGUMENTS (test functions, data tags) and labelled with LABELS alone: a long run gets a label of
# its own, which "ctest -L library" leaves out.
function(tessen_add_test_run name)
    cmake_parse_arguments(ARG "" "TEST" "ARGUMENTS;LABELS" ${ARGN})
    add_test(NAME ${name} COMMAND ${TESSEN_TEST_LAUNCHER} $<TARGET_FILE:tst_${ARG_TEST}> ${ARG_ARGUMENTS})
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC ${TESSEN_TEST_TIMEOUT_ENVIRONMENT}
        ${TESSEN_TEST_LAUNCHER_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# tessen_add_quick_test(<name> QML_DIR <dir> [SCREENS <json>] [SOURCES ...] [LIBRARIES ...]
#                       [ENVIRONMENT ...])
#
# A Qt Quick Test executable tst_<name>.cpp that runs the tst_*.qml files of QML_DIR, headless.
# SOURCES adds further files, such as shared QObject helpers from tests/support for moc. SCREENS
# names the offscreen platform's screen configuration; ENVIRONMENT adds variables to every entry.
function(tessen_add_quick_test name)
    cmake_parse_arguments(ARG "" "QML_DIR;SCREENS" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(NOT ARG_SCREENS)
        set(ARG_SCREENS ${PROJECT_SOURCE_DIR}/tests/support/desktop-screen.json)
    endif()
    qt_add_executable(tst_${name} tst_${name}.cpp ${ARG_SOURCES})
    set_target_properties(tst_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tst_${name} PRIVATE Qt6::QuickTest Qt6::Quick Qt6::QuickControls2 ${ARG_LIBRARIES})
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(tst_${name} PRIVATE
        QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_QML_DIR}")
    # On a desktop-sized screen: windows keep to their screen, and the offscreen default is smaller
    # than some dialogs.
    set(environment QT_QPA_PLATFORM=offscreen:configfile=${ARG_SCREENS}
        LC_ALL=C.UTF-8 TZ=UTC ${TESSEN_TEST_TIMEOUT_ENVIRONMENT} ${ARG_ENVIRONMENT})
    # One entry per file, named <name>.<file>, so that ctest runs the files side by side and
    # "ctest -R <name>" still runs them all.
    file(GLOB qml_files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_QML_DIR}/tst_*.qml")
    foreach(qml_file IN LISTS qml_files)
        get_filename_component(file_name "${qml_file}" NAME_WE)
        add_test(NAME ${name}.${file_name} COMMAND tst_${name} -input "${qml_file}")
        set_tests_properties(${name}.${file_name} PROPERTIES ENVIRONMENT "${environment}" LABELS "qml;${name}")
    endforeach()
endfunction()
