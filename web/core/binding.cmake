# The page core's binding, made from its one description (binding.txt) by
# make_binding.py: dervanel_binding_check(TARGET) compiles into TARGET the
# static_asserts that its headers declare every export and number as the
# description does.
find_program(DERVANEL_PYTHON3 python3 REQUIRED)
set(DERVANEL_BINDING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DERVANEL_BINDING ${CMAKE_CURRENT_LIST_DIR}/binding.txt)
set(DERVANEL_MAKE_BINDING ${CMAKE_CURRENT_LIST_DIR}/make_binding.py)

function(dervanel_binding_check target)
    set(check ${CMAKE_CURRENT_BINARY_DIR}/${target}_binding_check.cpp)
    add_custom_command(OUTPUT ${check}
        COMMAND ${DERVANEL_PYTHON3} ${DERVANEL_MAKE_BINDING} ${DERVANEL_BINDING} --check ${check}
        DEPENDS ${DERVANEL_BINDING} ${DERVANEL_MAKE_BINDING}
        COMMENT "Checks of ${target}'s headers against core/binding.txt")
    target_sources(${target} PRIVATE ${check})
    target_include_directories(${target} PRIVATE ${DERVANEL_BINDING_DIR})
endfunction()
