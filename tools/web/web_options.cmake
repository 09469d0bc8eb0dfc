# Settings of the browser build, included by the top-level project before any
# target is made (tools/web.sh configures it with Emscripten's toolchain).
set(TORVEL_TESTS OFF CACHE BOOL "" FORCE)
set(TORVEL_BENCHMARKS OFF CACHE BOOL "" FORCE)
set(TORVEL_CONTENT OFF CACHE BOOL "" FORCE)
set(TORVEL_FUZZ OFF CACHE BOOL "" FORCE)
# The game reports damaged files and missing content with exceptions, which
# this Emscripten leaves out unless asked, at compile and at link time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
