#pragma once

#include <cstdio>
#include <memory>

namespace XELO::Internal::Backends::SdlRenderer {

// When TORVEL_FRAME_TIMES names a file, every present appends one line to it: the
// wall-clock time and the monotonic time, both in nanoseconds. The measurement
// script reads the first present and the frame pacing from it; without the
// setting nothing is written.
class FrameTimeLog {
  public:
    static constexpr const char* Environment = "TORVEL_FRAME_TIMES";

    FrameTimeLog();
    void Presented();

  private:
    struct FileClose {
        void operator()(std::FILE* open) const noexcept { std::fclose(open); }
    };
    std::unique_ptr<std::FILE, FileClose> file;
};

} // namespace XELO::Internal::Backends::SdlRenderer
