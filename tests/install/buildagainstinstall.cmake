# Configures and builds the project SOURCE_DIR in BINARY_DIR (emptied first) against the library
# installed in PREFIX, as a printing client's own build would.
foreach(variable PREFIX GENERATOR CXX_COMPILER PKGCONFIG_DIR SOURCE_DIR BINARY_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${BINARY_DIR})
set(ENV{PKG_CONFIG_PATH} ${PKGCONFIG_DIR})
set(arguments -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${PREFIX}
    ${EXTRA_ARGUMENTS})
if(SANITIZER_FLAGS)
    list(APPEND arguments -DCMAKE_CXX_FLAGS=${SANITIZER_FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${SANITIZER_FLAGS})
endif()
if(COMPILER_LAUNCHER)
    list(APPEND arguments -DCMAKE_CXX_COMPILER_LAUNCHER=${COMPILER_LAUNCHER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring ${SOURCE_DIR} against ${PREFIX} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --parallel 2 RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Building ${SOURCE_DIR} against ${PREFIX} failed")
endif()
