# wxWidgets (GTK3 build from Debian) wrapped in imported targets:
# dervanel::toolkit_core, the image code and the rest of core and base, which
# runs without a display (the companion tool); and, for the window,
# dervanel::toolkit, which adds GL. wx-config does not add -lGL, so OpenGL is
# linked explicitly.

# wxWidgets_CXX_FLAGS mixes definitions and include flags; split them.
function(dervanel_wrap_toolkit target)
    add_library(${target} INTERFACE)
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

if(NOT TARGET dervanel::toolkit_core)
    find_package(wxWidgets REQUIRED COMPONENTS core base)
    dervanel_wrap_toolkit(dervanel_toolkit_core)
    add_library(dervanel::toolkit_core ALIAS dervanel_toolkit_core)
endif()

if(DERVANEL_GUI AND NOT TARGET dervanel::toolkit)
    find_package(wxWidgets REQUIRED COMPONENTS gl core base)
    find_package(OpenGL REQUIRED COMPONENTS OpenGL)
    dervanel_wrap_toolkit(dervanel_toolkit)
    target_link_libraries(dervanel_toolkit INTERFACE OpenGL::GL)
    add_library(dervanel::toolkit ALIAS dervanel_toolkit)
endif()
