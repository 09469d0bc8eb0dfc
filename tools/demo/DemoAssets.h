#pragma once

#include <string>

namespace Demo {

// A 128 x 128 picture: a sunny disc with a ring on a transparent ground. Returns false when SDL refuses.
bool WriteDemoPicture(const std::string& path);

// Half a second of a 440 Hz sine, 16-bit mono PCM at 22 050 Hz, with short fades against clicks.
bool WriteDemoTone(const std::string& path);

} // namespace Demo
