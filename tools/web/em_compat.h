/* Debian 12's Emscripten (3.1.6) predates EM_JS_DEPS, which SDL3's browser
 * sources use to name the JavaScript helpers they call. Those helpers are
 * kept at link time instead (see web.cmake), so the macro may expand to
 * nothing. SDL3_image's browser path also calls free() without including
 * <stdlib.h>. Force-included into the SDL builds only. */
#ifndef TORVEL_EM_COMPAT_H
#define TORVEL_EM_COMPAT_H
#include <emscripten/em_js.h>
#include <stdlib.h>
#ifndef EM_JS_DEPS
#define EM_JS_DEPS(tag, deps)
#endif
#endif
