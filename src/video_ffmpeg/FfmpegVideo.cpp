// The video plugin: decoding with FFmpeg, built as a module of its own and loaded by the
// engine on the first video a run plays (see engine/video/VideoPlugin.hpp).
#include "engine/video/VideoPlugin.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {

// FFmpeg's close and free calls take the address of a pointer and null it. Here that only clears
// the deleter's own copy, which is about to go anyway.
struct FormatFree {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
// Unlike its neighbours, this call takes the pointer itself, not its address.
struct SwsFree {
    void operator()(SwsContext* c) const { sws_freeContext(c); }
};
struct SwrFree {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFree>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// FFmpeg polls this during blocking reads, and a non-zero answer aborts them. A null flag means
// the work cannot be cancelled. Relaxed order is enough because only the flag itself is read, with
// no other data published through it.
int interrupted(void* opaque) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(opaque);
    return cancel != nullptr && cancel->load(std::memory_order_relaxed) ? 1 : 0;
}

// Local files only: the "file" protocol is the only one allowed, including for anything the
// container refers to, and an explicit prefix keeps a colon in the name from picking another.
FormatPtr openInput(const std::filesystem::path& file, std::string& error,
                    const std::atomic<bool>* cancel) {
    AVFormatContext* raw = avformat_alloc_context();
    if (raw == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    // Set before the open, so that the open itself can be cancelled too. The context keeps the raw
    // pointer, so the flag must outlive it.
    raw->interrupt_callback.callback = interrupted;
    raw->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(cancel);
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    const std::string url = "file:" + std::filesystem::absolute(file).string();
    const int rc = avformat_open_input(&raw, url.c_str(), nullptr, &opts);
    // The open leaves the options it did not use in the dictionary, so it is freed on success and
    // on failure alike.
    av_dict_free(&opts);
    if (rc < 0) {  // avformat_open_input frees the context on failure
        error = avError(rc);
        return nullptr;
    }
    FormatPtr fmt(raw);
    // Reads some way into the file to fill in what the header leaves out, so this step can fail on
    // a file that opened well.
    if (const int info = avformat_find_stream_info(fmt.get(), nullptr); info < 0) {
        error = avError(info);
        return nullptr;
    }
    return fmt;
}

CodecPtr openCodec(const AVStream& stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (codec == nullptr) {
        error = "no decoder for its stream";
        return nullptr;
    }
    CodecPtr ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream.codecpar) < 0) {
        error = "cannot set up its decoder";
        return nullptr;
    }
    // One thread: the worker is already off the main thread, and decoding stays in order.
    ctx->thread_count = 1;
    if (const int rc = avcodec_open2(ctx.get(), codec, nullptr); rc < 0) {
        error = avError(rc);
        return nullptr;
    }
    return ctx;
}

// Applied to the size the stream declares and again to each decoded picture, since the two can
// differ.
bool sideOk(int w, int h) { return w > 0 && h > 0 && w <= kMaxVideoSide && h <= kMaxVideoSide; }

// Whole microseconds, so that stamps add up to the declared length exactly.
double toMs(std::int64_t ts, AVRational tb) {
    // With a time base of 1/30000, stamp 1001 is 33366.67 µs, rounded to 33367 and returned as
    // 33.367 ms.
    return static_cast<double>(av_rescale_q(ts, tb, AVRational{1, 1000000})) / 1000.0;
}

}  // namespace

// Everything one open video needs between calls. Members go in reverse order, so the scaler,
// frame, packet and codec are freed before the container they were opened from.
struct VideoDecoderState {
    FormatPtr fmt;
    CodecPtr codec;
    PacketPtr packet{av_packet_alloc()};
    FramePtr frame{av_frame_alloc()};
    SwsPtr sws;
    int stream = -1;
    AVRational timeBase{1, 1000};
    // Stamp of the first picture, taken off all later ones so that play starts at 0 whatever the
    // file's own start is.
    std::optional<double> originMs;
    // Starts below zero so that a first picture at 0 still counts as later than the last one.
    double lastPtsMs = -1;
    double frameMs = 40;  // a picture's time, for one that carries no time stamp
    double durationMs = 0;
    // Set once the file has no more packets; from then on the decoder only gives up the pictures
    // it still holds.
    bool draining = false;
    bool ended = false;
    std::string failure;  // set once the stream has failed
};

namespace {

// Returns a state that the caller owns and must hand to closeVideo, or nullptr with the reason in
// error. Until the last line a unique_ptr holds it, so each early return frees whatever was
// already opened.
void* openVideo(const std::filesystem::path& file, std::string& error, const std::atomic<bool>* cancel,
                VideoInfo& info) {
    auto s = std::make_unique<VideoDecoderState>();
    if (!s->packet || !s->frame) {
        error = "out of memory";
        return nullptr;
    }
    s->fmt = openInput(file, error, cancel);
    if (!s->fmt) return nullptr;
    const int best = av_find_best_stream(s->fmt.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best < 0) {
        error = "it holds no video stream";
        return nullptr;
    }
    AVStream& st = *s->fmt->streams[best];
    const int w = st.codecpar->width, h = st.codecpar->height;
    // Checked before the decoder is opened, so an oversized file is turned down without decoding a
    // picture.
    if (!sideOk(w, h)) {
        error = "its pictures are " + std::to_string(w) + " x " + std::to_string(h) +
                ", over the " + std::to_string(kMaxVideoSide) + " px limit";
        return nullptr;
    }
    s->codec = openCodec(st, error);
    if (!s->codec) return nullptr;
    s->stream = best;
    s->timeBase = st.time_base;
    // Only the video stream is read here; the soundtrack is decoded on its own.
    for (unsigned i = 0; i < s->fmt->nb_streams; ++i)
        if (static_cast<int>(i) != best) s->fmt->streams[i]->discard = AVDISCARD_ALL;

    info = VideoInfo{};
    info.width = w;
    info.height = h;
    // For 25 pictures a second the sum below gives 1000000 * 1 / 25 = 40000 µs, or 40 ms. Without
    // a usable rate, the default in VideoInfo stands.
    const AVRational rate = av_guess_frame_rate(s->fmt.get(), &st, nullptr);
    if (rate.num > 0 && rate.den > 0)
        info.frameMs = static_cast<double>(av_rescale(1000000, rate.den, rate.num)) / 1000.0;
    // The stream's own length comes first, in its own time base. The container's is the fallback
    // and is in microseconds, hence the plain division by 1000.
    if (st.duration != AV_NOPTS_VALUE && st.duration > 0)
        info.durationMs = toMs(st.duration, st.time_base);
    else if (s->fmt->duration != AV_NOPTS_VALUE && s->fmt->duration > 0)
        info.durationMs = static_cast<double>(s->fmt->duration) / 1000.0;
    // Copied because nextPicture needs both to tell a cut-off file from a finished one.
    s->frameMs = info.frameMs;
    s->durationMs = info.durationMs;
    info.hasSound = av_find_best_stream(s->fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    return s.release();
}

void closeVideo(void* state) { delete static_cast<VideoDecoderState*>(state); }

// Gives one picture per call. It asks the decoder first and feeds it packets only when it wants
// more, because one packet need not yield one picture: codecs may hold pictures back to reorder
// them. Step::End and Step::Failed are both final, and later calls repeat them.
VideoDecoder::Step nextPicture(void* state, int outW, int outH, VideoFrame& out, std::string& error) {
    using Step = VideoDecoder::Step;
    VideoDecoderState& s = *static_cast<VideoDecoderState*>(state);
    // Keeps the reason in the state as well, so the next call reports the same failure instead of
    // reading on in a broken stream.
    auto fail = [&](std::string why) {
        s.failure = std::move(why);
        error = s.failure;
        return Step::Failed;
    };
    if (!s.failure.empty()) {
        error = s.failure;
        return Step::Failed;
    }
    if (s.ended) return Step::End;
    for (;;) {
        const int got = avcodec_receive_frame(s.codec.get(), s.frame.get());
        if (got == 0) break;
        // EAGAIN normally asks for more input. While draining there is none to give, so it counts
        // as the end.
        if (got == AVERROR_EOF || (got == AVERROR(EAGAIN) && s.draining)) {
            // The demuxer calls a file that stops short of its own index an ordinary end.
            const double shown = s.lastPtsMs + s.frameMs;
            if (s.durationMs > 0 && shown < s.durationMs - 2 * s.frameMs)
                return fail("the file ends at " + std::to_string(static_cast<int>(shown)) +
                            " ms of its " + std::to_string(static_cast<int>(s.durationMs)));
            s.ended = true;
            return Step::End;
        }
        if (got != AVERROR(EAGAIN)) return fail("cannot decode a picture: " + avError(got));
        const int read = av_read_frame(s.fmt.get(), s.packet.get());
        if (read == AVERROR_EOF) {
            // The null packet below switches the decoder to draining. Without it, the pictures
            // held back for reordering would be lost at the end.
            s.draining = true;
            avcodec_send_packet(s.codec.get(), nullptr);
            continue;
        }
        if (read < 0) return fail("cannot read the file: " + avError(read));
        if (s.packet->stream_index == s.stream) {
            // The packet is released before the result is looked at, so the failing return leaves
            // no data behind in it.
            const int sent = avcodec_send_packet(s.codec.get(), s.packet.get());
            av_packet_unref(s.packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return fail("the stream is broken: " + avError(sent));
        } else {
            av_packet_unref(s.packet.get());
        }
    }
    AVFrame& f = *s.frame;
    // A stream can change its picture size part-way, so the check made at opening does not cover
    // this picture.
    if (!sideOk(f.width, f.height)) {
        av_frame_unref(&f);
        return fail("a picture of " + std::to_string(f.width) + " x " + std::to_string(f.height));
    }
    // A decoder may hand out a damaged picture and still report success; these flags are how it
    // says so.
    if ((f.decode_error_flags != 0) || (f.flags & AV_FRAME_FLAG_CORRUPT) != 0) {
        av_frame_unref(&f);
        return fail("the stream is broken part-way");
    }
    const std::int64_t ts = f.best_effort_timestamp != AV_NOPTS_VALUE ? f.best_effort_timestamp : f.pts;
    double pts = ts != AV_NOPTS_VALUE ? toMs(ts, s.timeBase) : s.lastPtsMs + s.frameMs;
    // If the first stamp is 1400 ms, that picture goes out at 0 and one stamped 1440 at 40.
    if (!s.originMs) s.originMs = pts;
    pts -= *s.originMs;
    // Pictures keep their order on screen even when a broken file's stamps do not.
    if (pts <= s.lastPtsMs) pts = s.lastPtsMs + s.frameMs;
    // Strictly rising from call to call. The end check above also measures from this value.
    s.lastPtsMs = pts;

    // A requested side of 0 becomes 1, so the scaler and the buffer are never given an empty size.
    outW = std::clamp(outW, 1, kMaxVideoSide);
    outH = std::clamp(outH, 1, kMaxVideoSide);
    // The call either returns the old context or frees it and makes another to suit the new sizes
    // and format. Ownership is therefore released to it first; otherwise the old context would be
    // freed twice.
    s.sws.reset(sws_getCachedContext(s.sws.release(), f.width, f.height,
                                     static_cast<AVPixelFormat>(f.format), outW, outH,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!s.sws) {
        av_frame_unref(&f);
        return fail("cannot convert its pictures");
    }
    out.image.width = outW;
    out.image.height = outH;
    out.image.rgba.resize(static_cast<std::size_t>(outW) * outH * 4);
    // RGBA is packed into a single plane, so only the first pointer and stride are used. A row 640
    // pixels wide takes 2560 bytes.
    std::uint8_t* dst[4] = {out.image.rgba.data(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {outW * 4, 0, 0, 0};
    sws_scale(s.sws.get(), f.data, f.linesize, 0, f.height, dst, dstStride);
    out.ptsMs = pts;
    av_frame_unref(&f);
    return Step::Picture;
}

// Decodes the sound in one go into interleaved 16-bit samples, at most maxSeconds of it. It opens
// the file for itself, so its reading does not move the position of a video being played. Every
// failure gives nullopt, and the reason is dropped.
std::optional<PcmTrack> soundtrack(const std::filesystem::path& file, const std::atomic<bool>* cancel,
                                   double maxSeconds) {
    std::string error;
    FormatPtr fmt = openInput(file, error, cancel);
    if (!fmt) return std::nullopt;
    const int idx = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (idx < 0) return std::nullopt;
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (static_cast<int>(i) != idx) fmt->streams[i]->discard = AVDISCARD_ALL;
    CodecPtr codec = openCodec(*fmt->streams[idx], error);
    if (!codec || codec->sample_rate <= 0 || codec->sample_rate > 192000) return std::nullopt;

    PcmTrack track;
    track.rate = codec->sample_rate;
    // Mono stays mono; anything wider, such as 5.1, is mixed down to two channels.
    track.channels = codec->ch_layout.nb_channels >= 2 ? 2 : 1;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, track.channels);
    SwrContext* rawSwr = nullptr;
    // Input and output rates are the same, so only the sample format and the channels are
    // converted.
    if (swr_alloc_set_opts2(&rawSwr, &outLayout, AV_SAMPLE_FMT_S16, track.rate, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0)
        return std::nullopt;
    SwrPtr swr(rawSwr);
    if (swr_init(swr.get()) < 0) return std::nullopt;

    // Counts single samples over all channels: 2 seconds of stereo at 48000 Hz is 192000.
    const auto most = static_cast<std::size_t>(maxSeconds * track.rate) * track.channels;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    if (!packet || !frame) return std::nullopt;
    // Empties the decoder after each packet. Once the limit is reached, frames are still taken out
    // but no longer converted.
    auto drain = [&]() {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            // An upper bound, not the exact count. The buffer grows by this much and is cut back
            // after the conversion to what was really written.
            const int room = swr_get_out_samples(swr.get(), frame->nb_samples);
            if (room > 0 && track.samples.size() < most) {
                const std::size_t at = track.samples.size();
                track.samples.resize(at + static_cast<std::size_t>(room) * track.channels);
                auto* dst = reinterpret_cast<std::uint8_t*>(track.samples.data() + at);
                const int n = swr_convert(swr.get(), &dst, room,
                                          const_cast<const std::uint8_t**>(frame->extended_data),
                                          frame->nb_samples);
                track.samples.resize(at + static_cast<std::size_t>(std::max(0, n)) * track.channels);
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(fmt.get(), packet.get()) >= 0 && track.samples.size() < most) {
        if (packet->stream_index == idx) avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        drain();
    }
    // Flushes the decoder, which may still hold the last frames.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    // The limit is tested before a frame is added, so the last one can overshoot it. The cut falls
    // between whole groups of channels.
    if (track.samples.size() > most) track.samples.resize(most - most % track.channels);
    if (track.samples.empty()) return std::nullopt;
    return track;
}

}  // namespace

}  // namespace eng

// C linkage keeps the name unmangled and the visibility exports it, so it can be looked up by name
// once the module is loaded.
extern "C" __attribute__((visibility("default"))) const eng::VideoPluginApi* boutique_video_plugin() {
    // Built on the first call and kept in the module, so the pointer returned is good only while
    // the module stays loaded.
    static const eng::VideoPluginApi api = [] {
        // A broken file is reported once, by the play; FFmpeg's own chatter would repeat it for
        // every packet.
        av_log_set_level(AV_LOG_QUIET);
        eng::VideoPluginApi a;
        a.open = eng::openVideo;
        a.next = eng::nextPicture;
        a.close = eng::closeVideo;
        a.soundtrack = eng::soundtrack;
        return a;
    }();
    return &api;
}
