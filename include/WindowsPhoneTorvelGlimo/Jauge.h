#pragma once

#include "WindowsPhoneTorvelGlimo/Def.h"
#include "WindowsPhoneTorvelGlimo/TinyPoint.h"

namespace WindowsPhoneTorvelGlimo {

class IPixmap;
class ISound;

// A horizontal 124 x 22 gauge from the gauge sheet: an empty frame with a fill of
// the mode's colour proportional to a level 0 ... 100. Inert until Create, hidden
// until SetHide(false).
class Jauge {
  public:
    Jauge() = default;

    bool Create(IPixmap* pixmap, ISound* sound, TinyPoint pos, JaugeMode mode, bool bMinimizeRedraw);
    void Draw();
    void Redraw() { m_bRedraw = true; }
    void SetRedraw() { m_bRedraw = true; }

    void SetLevel(int level);
    int GetLevel() const { return m_level; }
    void SetMode(JaugeMode mode);
    void SetMode(int mode) { SetMode(static_cast<JaugeMode>(mode)); }
    JaugeMode GetMode() const { return m_mode; }
    void SetHide(bool bHide);
    bool GetHide() const { return m_bHide; }
    TinyPoint GetPos() const { return m_pos; }
    TinyPoint GetDim() const { return m_dim; }
    bool GetRedraw() const { return m_bRedraw; }

    double getZoomProperty() const { return m_zoom; }
    void setZoomProperty(double zoom) { m_zoom = zoom; }

  private:
    IPixmap* m_pixmap = nullptr;
    ISound* m_sound = nullptr;
    bool m_bHide = true;
    TinyPoint m_pos;
    TinyPoint m_dim;
    JaugeMode m_mode = JaugeMode::Empty;
    int m_level = 0;
    bool m_bMinimizeRedraw = false;
    bool m_bRedraw = false;
    double m_zoom = 1.0;
};

} // namespace WindowsPhoneTorvelGlimo
