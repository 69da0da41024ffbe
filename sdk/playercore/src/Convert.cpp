// Conversion of a private-framed stream file to AVI with libavformat: the
// H.264 frames are copied as they are, A-law audio becomes 16-bit PCM.
#include "Internal.h"
#include "MediaFile.h"
#include "SimMedia.h"

#include <cstring>
#include <thread>

extern "C" {
#include <libavformat/avformat.h>
}

namespace playercore {

namespace {

// This helper always returns false, so callers can write `ok = setError(...)` or `return
// setError(...)`. A null error pointer just drops the text.
bool setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

bool convertToAvi(const std::string& source, const std::string& target, std::string* error)
{
    MediaFile mf;
    if (!mf.open(source, error))
        return false;
    if (mf.isAvi())
        return setError(error, "the source is already an AVI file");
    // An audio stream is declared only when the source has at least one non-video frame. When the
    // file gives no frame rate, 25 is used.
    bool hasAudio = false;
    for (const auto& f : mf.frames())
        hasAudio |= !f.video;
    const int fps = mf.fps() > 0 ? mf.fps() : 25;

    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "avi", target.c_str()) < 0 || !oc)
        return setError(error, "no AVI muxer");
    bool ok = true;
    AVStream* vs = avformat_new_stream(oc, nullptr);
    AVStream* as = hasAudio ? avformat_new_stream(oc, nullptr) : nullptr;
    // If either stream fails, ok goes false, but the code goes on to the cleanup at the end, so
    // the context is still freed.
    if (!vs || (hasAudio && !as))
        ok = setError(error, "out of memory");
    if (ok) {
        vs->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        vs->codecpar->codec_id = AV_CODEC_ID_H264;
        vs->codecpar->codec_tag = 0;
        vs->codecpar->width = mf.width();
        vs->codecpar->height = mf.height();
        // A time base of 1/fps lets a video packet's pts count frames.
        vs->time_base = AVRational{1, fps};
        vs->avg_frame_rate = AVRational{fps, 1};
        if (as) {
            as->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
            as->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
            as->codecpar->sample_rate = 8000;
            // Mono 16-bit samples make each block 2 bytes.
            as->codecpar->ch_layout = AVChannelLayout AV_CHANNEL_LAYOUT_MONO;
            as->codecpar->bits_per_coded_sample = 16;
            as->codecpar->block_align = 2;
            as->time_base = AVRational{1, 8000};
        }
        makeParentDirs(target);
        if (avio_open(&oc->pb, target.c_str(), AVIO_FLAG_WRITE) < 0)
            ok = setError(error, "cannot write " + target);
    }
    if (ok && avformat_write_header(oc, nullptr) < 0)
        ok = setError(error, "cannot write the AVI header");
    // The trailer is written only when the header was, since av_write_trailer needs a written
    // header.
    bool headerWritten = ok;
    AVPacket* pkt = av_packet_alloc();
    std::vector<uint8_t> buf;
    std::vector<int16_t> pcm;
    int64_t videoIndex = 0, samples = 0;
    bool seenKey = false;
    for (size_t i = 0; ok && i < mf.frames().size(); ++i) {
        const FileFrame& f = mf.frames()[i];
        // Audio frames before the first key frame are still written; only video frames are
        // dropped.
        if (f.video && !f.key && !seenKey)
            continue;  // nothing decodes before the first key frame
        if (!mf.read(i, buf)) {
            ok = setError(error, "read error");
            break;
        }
        av_packet_unref(pkt);
        if (f.video) {
            seenKey |= f.key;
            if (av_new_packet(pkt, int(buf.size())) < 0) {
                ok = setError(error, "out of memory");
                break;
            }
            std::copy(buf.begin(), buf.end(), pkt->data);
            pkt->stream_index = vs->index;
            // The pts is the video frame number, one tick long. It is then rescaled to the
            // stream's time base, which the muxer may have changed while writing the header.
            pkt->pts = pkt->dts = videoIndex++;
            pkt->duration = 1;
            if (f.key)
                pkt->flags |= AV_PKT_FLAG_KEY;
            av_packet_rescale_ts(pkt, AVRational{1, fps}, vs->time_base);
        } else {
            if (buf.empty())
                continue;  // an empty audio frame carries no samples
            // Each A-law byte decodes to one 16-bit sample. For example, 160 bytes give 160
            // samples, a 320-byte packet and a duration of 160, which is 20 ms at 8000 Hz.
            pcm.resize(buf.size());
            simmedia::alawDecode(buf.data(), buf.size(), pcm.data());
            if (av_new_packet(pkt, int(pcm.size() * 2)) < 0) {
                ok = setError(error, "out of memory");
                break;
            }
            std::memcpy(pkt->data, pcm.data(), pcm.size() * 2);
            pkt->stream_index = as->index;
            // Audio timestamps count the samples written so far.
            pkt->pts = pkt->dts = samples;
            pkt->duration = int64_t(pcm.size());
            samples += int64_t(pcm.size());
            pkt->flags |= AV_PKT_FLAG_KEY;
            av_packet_rescale_ts(pkt, AVRational{1, 8000}, as->time_base);
        }
        if (av_interleaved_write_frame(oc, pkt) < 0)
            ok = setError(error, "write error");
    }
    av_packet_free(&pkt);
    // The output is closed and freed on every path, success or failure.
    if (headerWritten && av_write_trailer(oc) < 0)
        ok = setError(error, "cannot finish the AVI file");
    if (oc->pb)
        avio_closep(&oc->pb);
    avformat_free_context(oc);
    // A source whose video frames all came before any key frame still leaves a written file, but
    // it is reported as a failure.
    if (ok && videoIndex == 0)
        ok = setError(error, "no video frame in the source");
    return ok;
}

bool convertToAviAsync(const std::string& source, const std::string& target, ConvertCallback cb, void* user)
{
    {
        // The source is probed on the calling thread, so a missing or AVI source fails at once
        // instead of through the callback. The error text of the later conversion is not kept; the
        // callback only gets 100 on success or -1 on failure.
        MediaFile probe;
        if (!probe.open(source, nullptr) || probe.isAvi())
            return false;
    }
    std::thread([source, target, cb, user] {
        bool ok = convertToAvi(source, target, nullptr);
        if (cb)
            cb(ok ? 100 : -1, user);
    }).detach();
    return true;
}

}  // namespace playercore
