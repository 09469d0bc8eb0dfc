/*
 * Checks a WAV file held in memory before it is decoded, accepting it once a supported format
 * chunk is followed by a complete data chunk. Check walks the chunks and passes the format body to
 * CheckFormat, which validates the fields together and fills in the header. A refusal stores its
 * reason and returns false. Sizes declared by the file are compared with the bytes present before
 * a chunk body is read or skipped; the samples themselves are not examined.
 */
#include "Microsoft/Xna/Framework/Audio/WaveHeader.h"

#include "XELO/Internal/ByteOrder.h"

#include <cstring>

namespace Microsoft::Xna::Framework::Audio {

namespace {

using XELO::Internal::ReadLe16;
using XELO::Internal::ReadLe32;

constexpr int FormatPcm = 1;
constexpr int FormatFloat = 3;
constexpr int FormatExtensible = 0xFFFE;
constexpr std::size_t RiffHeaderBytes = 12;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::uint32_t PlainFormatBytes = 16;
// The extensible form carries its real format in the first two bytes of a GUID at offset 24.
constexpr std::uint32_t ExtensibleFormatBytes = 40;
constexpr std::size_t SubFormatOffset = 24;

// Returns false so that a caller can store the reason and refuse in a single return statement.
bool Refuse(std::string& reason, const std::string& why)
{
    reason = why;
    return false;
}

bool CheckFormat(const unsigned char* fmt, std::uint32_t fmtBytes, WaveHeader& h, std::string& reason)
{
    // This test must precede the reads below: the last plain field starts at offset 14 and ends at
    // 16.
    if (fmtBytes < PlainFormatBytes) {
        return Refuse(reason, "WAV format chunk of " + std::to_string(fmtBytes) + " bytes is too short");
    }
    int format = static_cast<int>(ReadLe16(fmt));
    if (format == FormatExtensible) {
        if (fmtBytes < ExtensibleFormatBytes) {
            return Refuse(reason, "WAV extensible format chunk is too short");
        }
        // Replaces the marker with the real format, so the checks below treat both forms alike.
        // The length test above keeps this read inside the chunk.
        format = static_cast<int>(ReadLe16(fmt + SubFormatOffset));
    }
    const std::uint32_t channels = ReadLe16(fmt + 2);
    const std::uint32_t rate = ReadLe32(fmt + 4);
    const std::uint32_t byteRate = ReadLe32(fmt + 8);
    const std::uint32_t blockAlign = ReadLe16(fmt + 12);
    const std::uint32_t bits = ReadLe16(fmt + 14);
    if (format != FormatPcm && format != FormatFloat) {
        return Refuse(reason, "WAV sample format " + std::to_string(format) + " is not supported");
    }
    if (channels < 1 || channels > WaveHeader::MaxChannels) {
        return Refuse(reason, "WAV header declares " + std::to_string(channels) + " channels");
    }
    if (rate < WaveHeader::MinRate || rate > WaveHeader::MaxRate) {
        return Refuse(reason, "WAV header declares a rate of " + std::to_string(rate) + " Hz");
    }
    // Float samples must have 32 bits; PCM may have 8, 16, 24 or 32.
    const bool bitsOk = format == FormatFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) {
        return Refuse(reason, "WAV header declares " + std::to_string(bits) + " bits per sample");
    }
    // For 16-bit stereo at 44100 Hz a frame is 2 * 2 = 4 bytes, so the block align must be 4 and
    // the byte rate 176400. Channels, rate and bits have been bounded before they are multiplied.
    const std::uint32_t frameBytes = channels * (bits / 8);
    if (blockAlign != frameBytes || byteRate != rate * frameBytes) {
        return Refuse(reason, "WAV header sizes do not match its channels, rate and bits");
    }
    // Written after the last check, so a refused format leaves these fields as they were.
    h.format = format;
    h.channels = static_cast<int>(channels);
    h.rate = static_cast<int>(rate);
    h.bitsPerSample = static_cast<int>(bits);
    return true;
}

} // namespace

bool WaveHeader::Check(const unsigned char* data, std::size_t size, WaveHeader& header, std::string& reason)
{
    // The size is tested first, so a short or empty buffer is never compared.
    if (size < RiffHeaderBytes || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return Refuse(reason, "not a WAV file");
    }
    bool haveFormat = false;
    std::size_t at = RiffHeaderBytes;
    // The position never exceeds size, so this unsigned subtraction cannot wrap. Fewer than 8
    // remaining bytes cannot hold a chunk header and end the walk.
    while (size - at >= ChunkHeaderBytes) {
        const unsigned char* chunk = data + at;
        const std::uint32_t chunkBytes = ReadLe32(chunk + 4);
        const std::size_t bodyAt = at + ChunkHeaderBytes;
        const std::size_t available = size - bodyAt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkBytes > available) {
                return Refuse(reason, "WAV format chunk is truncated");
            }
            if (!CheckFormat(data + bodyAt, chunkBytes, header, reason)) {
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format must come first, because finding the data ends the walk.
            if (!haveFormat) {
                return Refuse(reason, "WAV data comes before its format");
            }
            if (chunkBytes > available) {
                return Refuse(reason, "WAV data is truncated: " + std::to_string(chunkBytes) + " bytes declared, " +
                                          std::to_string(available) + " present");
            }
            // A declared length of 0 is accepted, and chunks after this one are not looked at.
            header.dataBytes = chunkBytes;
            return true;
        }
        // Chunks are padded to an even length; a chunk running past the end ends the walk.
        const std::size_t step = static_cast<std::size_t>(chunkBytes) + (chunkBytes & 1u);
        // A 5-byte chunk takes a step of 6, so 6 bytes must be available to move past it.
        if (step > available) {
            break;
        }
        at = bodyAt + step;
    }
    return Refuse(reason, haveFormat ? "WAV file has no data" : "WAV file has no format");
}

} // namespace Microsoft::Xna::Framework::Audio
