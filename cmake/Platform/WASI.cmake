# This CMake knows no WASI platform: a bare one, as for an embedded target,
# with the suffixes wasi-libc's tools use.
include(Platform/Generic)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
set(CMAKE_STATIC_LIBRARY_PREFIX "lib")
set(CMAKE_STATIC_LIBRARY_SUFFIX ".a")
