# The browser edition's static files (scripts/web.sh builds them into web/ of
# this build folder) go to share/dervanel/web, ready for any static web host,
# and the one-file page (web-single/dervanel.html) beside that folder, as
# share/dervanel/dervanel.html. Without them the install leaves them out.
include(GNUInstallDirs)
set(DERVANEL_WEB_DIR ${PROJECT_BINARY_DIR}/web CACHE PATH "The built browser edition to install")
set(DERVANEL_WEB_SINGLE ${PROJECT_BINARY_DIR}/web-single/dervanel.html CACHE FILEPATH
    "The one-file page to install beside it")
install(DIRECTORY ${DERVANEL_WEB_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dervanel/web OPTIONAL)
install(FILES ${DERVANEL_WEB_SINGLE} DESTINATION ${CMAKE_INSTALL_DATADIR}/dervanel OPTIONAL)
