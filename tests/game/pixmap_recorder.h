#pragma once

// The tests share the tools' recording drawing service.
#include "PixmapRecorder.h"

namespace TorvelTest {

using Hosting::PixmapRecorder;
using WindowsPhoneTorvelGlimo::Def;
using WindowsPhoneTorvelGlimo::IPixmap;
using WindowsPhoneTorvelGlimo::TinyPoint;
using WindowsPhoneTorvelGlimo::TinyRect;

} // namespace TorvelTest
