/*
 * Loads one world's text from the title's content and hands it back as lines, turning a standard
 * exception on the way into two log entries and an empty result.
 */
#include "WindowsPhoneTorvelGlimo/Worlds.h"

#include "Microsoft/Xna/Framework/TitleContainer.h"
#include "System/IO/StreamReader.h"
#include "System/String.h"
#include "XELO/Logger.h"

#include <exception>
#include <memory>

namespace WindowsPhoneTorvelGlimo {

std::optional<Worlds::Lines> Worlds::ReadWorld(int gamer, int rank)
{
    const std::string filename = GetWorldFilename(gamer, rank);
    try {
        const std::unique_ptr<System::IO::Stream> stream =
            Microsoft::Xna::Framework::TitleContainer::OpenStream(filename);
        // The reader is a temporary that borrows the raw pointer, so it is gone before the stream
        // is closed on the next line.
        const std::string text = System::IO::StreamReader(stream.get()).ReadToEnd();
        stream->Close();
        return System::String::Split(text, '\n');
    } catch (const std::exception& e) {
        XELO::Logger::Error(e.what());
        XELO::Logger::Error("Fatal error. Loading world failed: " + filename);
    }
    return std::nullopt;
}

} // namespace WindowsPhoneTorvelGlimo
