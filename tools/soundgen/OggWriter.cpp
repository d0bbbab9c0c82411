/*
 * Encodes one or two float channels to an Ogg Vorbis file, and decodes a file again to measure its
 * peak. Samples enter the encoder in chunks, come out as blocks, become packets, and are gathered
 * into pages that go to disk. The three header packets must enter the stream before any audio.
 * Encoding ends when the page marked as the last one appears, not when the samples run out.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

void WritePage(FILE* f, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f);
}
}  // namespace

bool WriteOgg(const std::string& path, const dsp::Buffer& left, const dsp::Buffer* right, float quality,
              std::string& error) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    // A null `right` means mono. Otherwise it must hold at least as many samples as `left`, whose
    // size alone drives the loop.
    const int channels = right ? 2 : 1;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(dsp::kRate), quality) != 0) {
        error = "vorbis encoder refused the settings";
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "mechakart soundgen");
    vorbis_dsp_state state;
    vorbis_block block;
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    // A fixed serial keeps regenerated files byte-identical.
    ogg_stream_init(&stream, 0x4D4B);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&state, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out on their own pages, since Vorbis requires audio to begin on
    // a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(file.get(), page);

    const size_t frames = left.size();
    const size_t chunk = 4096;
    ogg_packet packet;
    bool end = false;
    for (size_t pos = 0; !end;) {
        size_t n = std::min(chunk, frames - pos);
        if (n == 0) {
            // Zero samples tells the encoder that the input is over, so it releases its last
            // blocks and marks the final packet. Empty input comes straight here.
            vorbis_analysis_wrote(&state, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&state, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = left[pos + i];
                if (right) buffer[1][i] = (*right)[pos + i];
            }
            vorbis_analysis_wrote(&state, static_cast<int>(n));
            pos += n;
        }
        // The encoder buffers ahead, so one chunk may yield no block or several.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&state, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    WritePage(file.get(), page);
                    if (ogg_page_eos(&page)) end = true;
                }
            }
        }
    }
    while (ogg_stream_flush(&stream, &page)) WritePage(file.get(), page);
    // Teardown runs in reverse order of setup; the info struct goes last because the encoder state
    // refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

#include <vorbis/vorbisfile.h>

#include <cmath>

double DecodedPeak(const std::string& path) {
    OggVorbis_File vf;
    // A real peak cannot be negative, so -1 is distinct from the 0 of a silent file.
    if (ov_fopen(path.c_str(), &vf) != 0) return -1;
    double peak = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns samples per channel, possibly fewer than asked for, and points `pcm` at the
        // decoder's own memory.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        int channels = ov_info(&vf, -1)->channels;
        for (int c = 0; c < channels; ++c)
            for (long i = 0; i < n; ++i) peak = std::max(peak, static_cast<double>(std::fabs(pcm[c][i])));
    }
    ov_clear(&vf);
    return peak;
}
