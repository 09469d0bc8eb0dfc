#include "WindowsPhoneTorvelGlimo/Sound.h"

#include <algorithm>

// The per-channel volume and pitch stand apart from the service so that the
// content generator can author every sound for the way the game plays it.
namespace WindowsPhoneTorvelGlimo {

const std::array<double, Sound::tableVolumePitchLength> Sound::tableVolumePitch = {
    1,   0,   0.5, 1,   0.5, 1,   1,   0.2, 1,   0.2, // 0 ... 4
    1,   0.1, 1,   0.3, 1,   0.2, 1,   0.3, 1,   0.5, // 5 ... 9
    1,   0.2, 1,   0.2, 1,   0.1, 1,   0.2, 1,   0.2, // 10 ... 14
    1,   0,   1,   0,   1,   0,   1,   0,   1,   0.2, // 15 ... 19
    1,   0.2, 1,   0.2, 0.7, 0.2, 1,   0.1, 1,   0.1, // 20 ... 24
    1,   0.2, 1,   0.2, 1,   0.4, 1,   0,   1,   0,   // 25 ... 29
    1,   0,   1,   0,   1,   0.2, 1,   0.2, 0.7, 0.4, // 30 ... 34
    1,   0.2, 1,   0.4, 1,   0.2, 0.5, 1,   0.5, 1,   // 35 ... 39
    1,   0.4, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 40 ... 44
    1,   0.2, 1,   0.2, 1,   0.2, 0.6, 0.4, 0.8, 0.1, // 45 ... 49
    0.6, 0.5, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 50 ... 54
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 55 ... 59
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0,   // 60 ... 64
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0,   // 65 ... 69
    1,   0.2, 1,   0.2, 1,   0,   1,   0,   1,   0.2, // 70 ... 74
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 75 ... 79
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 0.6, 0.4, // 80 ... 84
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 85 ... 89
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 90 ... 94
    1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, 1,   0.2, // 95 ... 99
};

double Sound::GetTableVolume(int channel)
{
    if (channel < 0 || channel >= tableVolumePitchLength / 2) {
        return 1.0;
    }
    return tableVolumePitch[static_cast<std::size_t>(2 * channel)];
}

double Sound::GetTablePitch(int channel)
{
    if (channel < 0 || channel >= tableVolumePitchLength / 2) {
        return 0.0;
    }
    // A negative pitch would slow a sound down; the service never does.
    return std::max(0.0, tableVolumePitch[static_cast<std::size_t>(2 * channel + 1)]);
}

} // namespace WindowsPhoneTorvelGlimo
