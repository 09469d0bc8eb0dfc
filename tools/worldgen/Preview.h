#pragma once

#include "Mission.h"

#include <memory>
#include <string>

namespace worldgen {

// Draws missions at a quarter of their size with the real decor and element
// icons, the hero's start, the objects' trips and, for the training missions,
// the columns where their hints appear. The icon sheets are read once, when the
// painter is made, for all the missions it draws.
class PreviewPainter {
  public:
    explicit PreviewPainter(const std::string& contentDir);
    ~PreviewPainter();
    PreviewPainter(const PreviewPainter&) = delete;
    PreviewPainter& operator=(const PreviewPainter&) = delete;

    void write(const Mission& m, const std::string& pngPath) const;

  private:
    struct Sheets;
    std::unique_ptr<Sheets> sheets_;
};

} // namespace worldgen
