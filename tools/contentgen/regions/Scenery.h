/*
 * Gives the region painters one shared signature, so the table in Regions.cpp can hold them as
 * plain function pointers.
 */
#pragma once
#include "Canvas.h"

// One painter per region mood.
namespace contentgen::regions {

void paintSky(Canvas& c);
void paintForest(Canvas& c);
void paintMeadow(Canvas& c);
void paintCaves(Canvas& c);
void paintIce(Canvas& c);
void paintDesert(Canvas& c);
void paintFactory(Canvas& c);
void paintNight(Canvas& c);
void paintUnderwater(Canvas& c);
void paintVolcano(Canvas& c);

} // namespace contentgen::regions
