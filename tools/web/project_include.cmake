# Included into every CMake project built for the browser (CMAKE_PROJECT_INCLUDE).
# CMake 3.25 sets LINUX under the Emscripten toolchain, and SDL3_image then
# demands a linker version script that the web linker does not take.
unset(LINUX)
unset(LINUX CACHE)
