# The browser edition's static files (scripts/web.sh builds them into web/ of
# this build folder) go to share/dervanel/web, ready for any static web host.
# Without them the install leaves the folder out.
include(GNUInstallDirs)
set(DERVANEL_WEB_DIR ${PROJECT_BINARY_DIR}/web CACHE PATH "The built browser edition to install")
install(DIRECTORY ${DERVANEL_WEB_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dervanel/web OPTIONAL)
