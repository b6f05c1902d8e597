# Fails when a file outside the engine's complete runs includes the engine's
# private row kernels (engine/fast/): the public headers and every caller see
# only the rule. The tests may include them, to prove them equal to the rule.
#   cmake -DSOURCE_DIR=<the project's top> -P engine_private_includes.cmake
cmake_minimum_required(VERSION 3.22)

set(private_headers "fast/[a-z_]+\\.h|(weighted_rows|euclidean_rows|row_signs)\\.h")
file(REAL_PATH "${SOURCE_DIR}" SOURCE_DIR)
set(files "")
foreach(folder engine lesson view app tools web bench fuzz)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND files ${found})
endforeach()

set(faults "")
foreach(file IN LISTS files)
    # The kernels' own files include each other.
    if(file MATCHES "^${SOURCE_DIR}/engine/fast/")
        continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${private_headers})\"")
    foreach(line IN LISTS includes)
        string(STRIP "${line}" line)
        list(APPEND faults "${file}: ${line}")
    endforeach()
endforeach()

list(LENGTH files count)
if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "Only the engine's complete runs and the tests include the row kernels:\n  ${listed}")
endif()
message(STATUS "${count} files include no row kernel of the engine")
