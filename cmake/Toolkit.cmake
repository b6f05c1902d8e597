# wxWidgets (GTK3 build from Debian) and OpenGL, wrapped in one imported target.
# wx-config does not add -lGL, so OpenGL is linked explicitly.
find_package(wxWidgets REQUIRED COMPONENTS gl core base)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

if(NOT TARGET dervanel::toolkit)
    add_library(dervanel_toolkit INTERFACE)
    add_library(dervanel::toolkit ALIAS dervanel_toolkit)
    # wxWidgets_CXX_FLAGS mixes definitions and include flags; split them.
    foreach(flag ${wxWidgets_CXX_FLAGS})
        if(flag MATCHES "^-D(.*)")
            target_compile_definitions(dervanel_toolkit INTERFACE ${CMAKE_MATCH_1})
        else()
            target_compile_options(dervanel_toolkit INTERFACE ${flag})
        endif()
    endforeach()
    target_compile_definitions(dervanel_toolkit INTERFACE ${wxWidgets_DEFINITIONS})
    target_include_directories(dervanel_toolkit SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
    target_link_libraries(dervanel_toolkit INTERFACE ${wxWidgets_LIBRARIES} OpenGL::GL)
endif()
