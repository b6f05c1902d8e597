# Installs Dervanel as a desktop program: both programs in bin/, the desktop
# entry, the icon in the hicolor theme at several sizes, the AppStream
# metainfo, the manual pages and the guide; `cpack -G DEB` packs the same
# files, which Debian's lintian checks (tests/install/check_package.sh).
include(GNUInstallDirs)

set(DERVANEL_APP_ID org.dervanel.Dervanel)
set(DERVANEL_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/app/desktop)

install(TARGETS dervanel dervanel-grid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DERVANEL_DESKTOP_DIR}/${DERVANEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DERVANEL_DESKTOP_DIR}/${DERVANEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the Debian changelog are installed compressed, as Debian
# wants them: gzip at its best, without the name and time of the source.
set(DERVANEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/dervanel)
function(dervanel_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
endfunction()
set(compressed)
foreach(page ${DERVANEL_DESKTOP_DIR}/dervanel.1 ${PROJECT_SOURCE_DIR}/tools/grid/dervanel-grid.1)
    get_filename_component(name ${page} NAME)
    dervanel_gzip(${page} ${PROJECT_BINARY_DIR}/man/${name}.gz)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/man/${name}.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
dervanel_gzip(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
list(APPEND compressed ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_target(dervanel_compressed_docs ALL DEPENDS ${compressed})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man ${PROJECT_BINARY_DIR}/doc)

# The guide with its pictures and its lesson sequence, the changelog and the copyright notes.
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/lesson-chamfer.txt
              ${PROJECT_BINARY_DIR}/doc/changelog.gz
              ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${DERVANEL_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/pictures DESTINATION ${DERVANEL_DOC_DIR})

# The icons are drawn by the same script as the window's icon.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(DERVANEL_ICON_SIZES 16 24 32 48 64 128 256)
set(icons)
foreach(size ${DERVANEL_ICON_SIZES})
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${DERVANEL_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gen_icon.py --png ${size} ${icon}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen_icon.py
        COMMENT "Drawing the ${size} x ${size} icon")
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dervanel_icons ALL DEPENDS ${icons})

set(CPACK_PACKAGE_NAME dervanel)
set(CPACK_PACKAGE_VENDOR "Dervanel")
set(CPACK_PACKAGE_CONTACT "Dervanel developers <maintainers@dervanel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch signed distance transforms spread over a grid")
# Debian's lines of the long description stay within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Dervanel teaches how signed distance transforms work: city block, chamfer and
Euclidean transforms stepped one cell of the raster scan at a time on a grid
you draw or load from a picture. dervanel-grid runs the same engine without a
window and writes pictures and animations of the view.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries come from what the programs actually link
# (dpkg-shlibdeps); Mesa's drivers are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri | libgl1-amber-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
