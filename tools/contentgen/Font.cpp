/*
 * Loads TrueType files through FreeType and hands them to cairo, keeping each face in a map by
 * file name so that later requests return the same pointer. FreeType starts on the first request.
 */
#include "Font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

namespace contentgen {

namespace {
struct Library {
    FT_Library lib = nullptr;
    std::map<std::string, cairo_font_face_t*> faces;
    Library()
    {
        if (FT_Init_FreeType(&lib) != 0) {
            throw std::runtime_error("FreeType could not start");
        }
    }
};
Library& library()
{
    static Library instance;
    return instance;
}
} // namespace

cairo_font_face_t* fontFace(const std::string& fileName)
{
    Library& l = library();
    auto it = l.faces.find(fileName);
    if (it != l.faces.end()) {
        return it->second;
    }
    const std::string path = std::string(TORVEL_FONT_DIR) + "/" + fileName;
    FT_Face face = nullptr;
    if (FT_New_Face(l.lib, path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot load font " + path + " (install fonts-dejavu-core)");
    }
    // Cairo goes on using the FreeType face, so it is not closed here. The cache keeps the
    // returned pointer, and callers must not destroy it.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    l.faces[fileName] = cf;
    return cf;
}

} // namespace contentgen
