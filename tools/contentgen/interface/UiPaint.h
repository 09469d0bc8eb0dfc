#pragma once
#include "Paint.h"
#include "Style.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Drawing helpers shared by the menu, pad and font pictures.
namespace contentgen::ui {

// A white sign with a dark outline, built from filled shapes and stroked lines.
// All ink is laid first and all white after, so overlapping parts merge into one sign.
struct SignPart {
    std::function<void(cairo_t*)> path;
    double lineWidth = 0; // 0: fill the path; otherwise stroke it this wide with round ends
};
using Sign = std::vector<SignPart>;
void drawSign(cairo_t* cr, const Sign& sign, double outline, Rgb fill = {1, 1, 1});

// Signs centred on (cx, cy) with half-size s.
Sign playSign(double cx, double cy, double s);
Sign arrowSign(double cx, double cy, double s, double angle); // angle 0 points right, pi/2 down
Sign pauseSign(double cx, double cy, double s);
Sign menuSign(double cx, double cy, double s);
Sign homeSign(double cx, double cy, double s);
Sign backSign(double cx, double cy, double s);
Sign restartSign(double cx, double cy, double s);
Sign gearSign(double cx, double cy, double s);
Sign checkSign(double cx, double cy, double s);
Sign trashSign(double cx, double cy, double s);
Sign handSign(double cx, double cy, double s);
Sign letterSign(double cx, double cy, double s, const std::string& letter);

// A cog outline (teeth around, a round hole in the middle), for the even-odd rule.
void gearPath(cairo_t* cr, double cx, double cy, double outer, double inner, double hole, int teeth, double turn);

// A round, glossy push button lit from the top left, with a soft shadow under it.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour, double outline);
// The disc of the direction wheel: a dark dish with a raised rim.
void wheelDisc(cairo_t* cr, double cx, double cy, double r, double outline);
// The red ball knob of the wheel and of the slider.
void knobBall(cairo_t* cr, double cx, double cy, double r, double outline);
// A small phone held at angle (radians, positive turns clockwise).
void phone(cairo_t* cr, double cx, double cy, double h, double angle, double outline);

// True when any pixel of the rectangle is not fully transparent.
bool anyInk(cairo_surface_t* surface, int x, int y, int w, int h);

} // namespace contentgen::ui
