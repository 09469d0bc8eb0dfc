/*
 * Encodes stereo samples as a variable-rate Ogg Vorbis file with libvorbis. Samples go in by
 * chunks, and the encoder gives back blocks, which become packets and then pages written to disk.
 * The three header packets have to come first. The encoder's states build on one another, so they
 * are cleared in the reverse order of their setup.
 */
#include "music/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace contentgen::music {

namespace {

// Without flush, a page comes out only once libogg has gathered enough packets for one; with it,
// whatever is waiting is forced out, even as a short page.
void writePages(std::ofstream& out, ogg_stream_state& stream, bool flush)
{
    ogg_page page;
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

} // namespace

void saveOgg(const std::filesystem::path& file, const Stereo& sound, int rate, float quality)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
        // Only info has been set up at this point, so it is the one thing to clear before
        // throwing.
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses its settings for " + file.string());
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "torvel_contentgen");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x7467);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The audio starts on a page of its own, as decoders expect.
    writePages(out, stream, true);

    constexpr std::size_t kChunk = 4096;
    const std::size_t total = sound.left.size();
    // There is no end condition because one extra pass with n = 0 must reach the encoder. For
    // 10000 frames the passes carry 4096, 4096, 1808 and 0.
    for (std::size_t at = 0;; at += kChunk) {
        const std::size_t n = at < total ? std::min(kChunk, total - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = sound.left[at + i];
                buffer[1][i] = sound.right[at + i];
            }
        }
        // Zero frames tell the encoder the sound has ended.
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The packet argument is null because packets are collected from the bitrate manager
            // just below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                writePages(out, stream, false);
            }
        }
        if (n == 0) {
            break;
        }
    }
    // Forces out the packets still waiting for a full page; without it the end of the loop could
    // be missing.
    writePages(out, stream, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A stream's error state stays set, so this one test also reports a write that failed earlier.
    // It comes after the clean-up, so throwing leaks no encoder state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace contentgen::music
