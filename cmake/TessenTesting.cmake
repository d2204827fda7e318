# Instrumented builds run several times slower than a release build: a test function is given
# longer than QtTest's default five minutes before its watchdog stops it.
if(TESSEN_SANITIZE OR TESSEN_TSAN)
    set(TESSEN_TEST_TIMEOUT_ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=3600000")
else()
    set(TESSEN_TEST_TIMEOUT_ENVIRONMENT "")
endif()

# tessen_add_test(<name> [SOURCES ...] [LIBRARIES ...] [ENVIRONMENT ...])
#
# One Qt Test executable, registered with CTest and run headless. Without SOURCES the
# source is tst_<name>.cpp beside the calling CMakeLists.txt. TESSEN_TEST_DATA_DIR points
# at the calling folder's "data" folder, so tests never depend on the working directory;
# shared stand-ins are included as "support/<name>.h". The labels in TESSEN_TEST_LABELS of the
# calling folder are given to the test; tests labelled "library" are also built by the target
# tessen_library_tests.
function(tessen_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES tst_${name}.cpp)
    endif()

    qt_add_executable(tst_${name} ${ARG_SOURCES})
    set_target_properties(tst_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tst_${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(tst_${name} PRIVATE
        TESSEN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

    add_test(NAME ${name} COMMAND tst_${name})
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC ${TESSEN_TEST_TIMEOUT_ENVIRONMENT} ${ARG_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(TESSEN_TEST_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${TESSEN_TEST_LABELS}")
    endif()
    if("library" IN_LIST TESSEN_TEST_LABELS)
        add_dependencies(tessen_library_tests tst_${name})
    endif()
endfunction()

# tessen_add_quick_test(<name> QML_DIR <dir> [SOURCES ...] [LIBRARIES ...])
#
# A Qt Quick Test executable tst_<name>.cpp that runs every tst_*.qml of QML_DIR, headless.
# SOURCES adds further files, such as shared QObject helpers from tests/support for moc.
function(tessen_add_quick_test name)
    cmake_parse_arguments(ARG "" "QML_DIR" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(tst_${name} tst_${name}.cpp ${ARG_SOURCES})
    set_target_properties(tst_${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(tst_${name} PRIVATE Qt6::QuickTest Qt6::Quick Qt6::QuickControls2 ${ARG_LIBRARIES})
    target_include_directories(tst_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(tst_${name} PRIVATE
        QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_QML_DIR}")
    add_test(NAME ${name} COMMAND tst_${name})
    # On a desktop-sized screen: windows keep to their screen, and the offscreen default is smaller
    # than some dialogs.
    set(environment QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/desktop-screen.json
        LC_ALL=C.UTF-8 TZ=UTC ${TESSEN_TEST_TIMEOUT_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
