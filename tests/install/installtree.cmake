# Installs the build into PREFIX (emptied first) and checks what the desktop, a printing client's
# build and the dynamic linker look for there.
foreach(variable BUILD_DIR PREFIX LIBDIR LIBEXECDIR VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

string(REGEX MATCH "^[0-9]+" major ${VERSION})
set(expected
    bin/Tarvello
    ${LIBEXECDIR}/tarvello/Tarvello
    ${LIBEXECDIR}/tarvello/tarvello-renderer-probe
    ${LIBEXECDIR}/tarvello/tarvello_outline_fonts.rcc
    share/applications/tarvello.desktop
    share/icons/hicolor/64x64/apps/tarvello.png
    ${LIBDIR}/libtessen.so
    ${LIBDIR}/libtessen.so.${major}
    ${LIBDIR}/libtessen.so.${VERSION}
    ${LIBDIR}/cmake/Tessen/TessenConfig.cmake
    ${LIBDIR}/cmake/Tessen/TessenConfigVersion.cmake
    ${LIBDIR}/cmake/Tessen/TessenTargets.cmake
    ${LIBDIR}/pkgconfig/tessen.pc
    include/tessen/interfaces/printerinterface.h
    include/tessen/interfaces/communicationportinterface.h
    include/tessen/project/projectmanagerfactory.h
    include/tessen/legacy/xmlprojectconverter.h)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "${path} is missing from the installed tree")
    endif()
endforeach()
if(NOT IS_SYMLINK ${PREFIX}/bin/Tarvello)
    message(FATAL_ERROR "bin/Tarvello is not a link to the program's folder")
endif()

# Only the public headers: nothing of the library's own classes behind them.
file(GLOB_RECURSE headers RELATIVE ${PREFIX}/include/tessen ${PREFIX}/include/tessen/*)
foreach(header IN LISTS headers)
    if(NOT header MATCHES "^(interfaces/[a-z]+|project/(globalvariablesmanager|projectexport|projectmanagerfactory|projectmanagertimeengine|rendererlibraryversion)|legacy/xmlprojectconverter)\\.h$")
        message(FATAL_ERROR "include/tessen/${header} is not a public header")
    endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/tarvello.desktop
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "The desktop entry is not valid:\n${output}")
endif()

# The installed program finds the installed library by itself.
find_program(LDD ldd)
if(LDD)
    execute_process(COMMAND ${LDD} ${PREFIX}/${LIBEXECDIR}/tarvello/Tarvello
        OUTPUT_VARIABLE linked RESULT_VARIABLE result)
    string(REGEX MATCH "libtessen\\.so\\.${major} => ([^ \n]+)" found "${linked}")
    set(loaded "${CMAKE_MATCH_1}")
    if(loaded)
        file(REAL_PATH ${loaded} loaded)
    endif()
    file(REAL_PATH ${PREFIX}/${LIBDIR}/libtessen.so.${major} installed)
    if(NOT result EQUAL 0 OR NOT loaded STREQUAL installed)
        message(FATAL_ERROR "The installed program does not load the installed library:\n${linked}")
    endif()
endif()
