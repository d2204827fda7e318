# What `cmake --install` puts where. The library goes as a printing client links it: the versioned
# shared library, its public headers, a CMake package (find_package(Tessen) gives Tessen::tessen)
# and a pkg-config file (tessen). The program goes with what it looks for beside itself, and with
# a desktop entry and an icon.
include(CMakePackageConfigHelpers)

set(TESSEN_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tessen)
set(TESSEN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tessen)
set(TESSEN_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The library

install(TARGETS tessen EXPORT TessenTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The public headers: the interfaces with the shared enumerations and constants, and the headers of
# the library's exported functions and classes outside them. They include nothing else of the
# library.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/libtessen/interfaces/
    DESTINATION ${TESSEN_INSTALL_INCLUDEDIR}/interfaces
    FILES_MATCHING PATTERN "*.h")
# The layer check lets the program's bridge include these and the interfaces alone.
set(TESSEN_PUBLIC_HEADERS_BESIDE_INTERFACES
    project/globalvariablesmanager.h
    project/projectexport.h
    project/projectmanagerfactory.h
    project/projectmanagertimeengine.h
    project/rendererlibraryversion.h
    legacy/xmlprojectconverter.h)
foreach(header IN LISTS TESSEN_PUBLIC_HEADERS_BESIDE_INTERFACES)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/libtessen/${header} DESTINATION ${TESSEN_INSTALL_INCLUDEDIR}/${folder})
endforeach()

install(EXPORT TessenTargets
    NAMESPACE Tessen::
    DESTINATION ${TESSEN_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TessenConfig.cmake.in
    ${CMAKE_BINARY_DIR}/packaging/TessenConfig.cmake
    INSTALL_DESTINATION ${TESSEN_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/packaging/TessenConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_BINARY_DIR}/packaging/TessenConfig.cmake
    ${CMAKE_BINARY_DIR}/packaging/TessenConfigVersion.cmake
    DESTINATION ${TESSEN_INSTALL_CMAKEDIR})

# The pkg-config file finds the prefix from its own place, so the tree may be installed under any
# prefix (cmake --install --prefix) or moved.
file(RELATIVE_PATH TESSEN_PKGCONFIG_TO_PREFIX /${TESSEN_INSTALL_PKGCONFIGDIR} /)
string(REGEX REPLACE "/$" "" TESSEN_PKGCONFIG_TO_PREFIX "${TESSEN_PKGCONFIG_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/tessen.pc.in ${CMAKE_BINARY_DIR}/packaging/tessen.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tessen.pc DESTINATION ${TESSEN_INSTALL_PKGCONFIGDIR})

# The program

# It finds its outline fonts and its renderer probe beside itself, so the three stay together in a
# folder of their own; on Windows that folder is the installation's bin folder.
if(WIN32)
    set(TARVELLO_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_BINDIR})
else()
    set(TARVELLO_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/tarvello)
endif()
file(RELATIVE_PATH tarvello_to_libdir /${TARVELLO_INSTALL_PROGRAMDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(Tarvello PROPERTIES INSTALL_RPATH "$ORIGIN/${tarvello_to_libdir}")
install(TARGETS Tarvello tarvello-renderer-probe
    RUNTIME DESTINATION ${TARVELLO_INSTALL_PROGRAMDIR})
install(FILES ${CMAKE_BINARY_DIR}/tarvello/tarvello_outline_fonts.rcc
    DESTINATION ${TARVELLO_INSTALL_PROGRAMDIR})

if(UNIX AND NOT APPLE)
    # The command on the path is a link: the program still finds its folder through the link.
    file(RELATIVE_PATH tarvello_from_bindir /${CMAKE_INSTALL_BINDIR} /${TARVELLO_INSTALL_PROGRAMDIR}/Tarvello)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Tarvello\")
        message(STATUS \"Installing: \${link}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${tarvello_from_bindir}\" \"\${link}\" SYMBOLIC)
    ")
    install(FILES ${PROJECT_SOURCE_DIR}/tarvello/desktop/tarvello.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/tarvello/resources/images/Icons/App/program_icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME tarvello.png)
endif()
