# wxWidgets (GTK3 build from Debian), wrapped in imported targets:
# dervanel::image_toolkit (core and base: images and streams, no GL, no display
# needed) always, and dervanel::toolkit (with GL) when the window is built.
# wx-config does not add -lGL, so OpenGL is linked explicitly.

# dervanel_toolkit_target(TARGET COMPONENTS...): an interface target for the
# given wxWidgets libraries. find_package runs in the function's own scope, so
# one component list never leaks into the other's variables.
function(dervanel_toolkit_target target)
    find_package(wxWidgets REQUIRED COMPONENTS ${ARGN})
    add_library(${target} INTERFACE)
    # wxWidgets_CXX_FLAGS mixes definitions and include flags; split them.
    foreach(flag ${wxWidgets_CXX_FLAGS})
        if(flag MATCHES "^-D(.*)")
            target_compile_definitions(${target} INTERFACE ${CMAKE_MATCH_1})
        else()
            target_compile_options(${target} INTERFACE ${flag})
        endif()
    endforeach()
    target_compile_definitions(${target} INTERFACE ${wxWidgets_DEFINITIONS})
    target_include_directories(${target} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_link_libraries(${target} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

if(NOT TARGET dervanel::image_toolkit)
    dervanel_toolkit_target(dervanel_image_toolkit core base)
    add_library(dervanel::image_toolkit ALIAS dervanel_image_toolkit)
endif()

if(DERVANEL_GUI AND NOT TARGET dervanel::toolkit)
    find_package(OpenGL REQUIRED COMPONENTS OpenGL)
    dervanel_toolkit_target(dervanel_toolkit gl core base)
    add_library(dervanel::toolkit ALIAS dervanel_toolkit)
    target_link_libraries(dervanel_toolkit INTERFACE OpenGL::GL)
endif()
