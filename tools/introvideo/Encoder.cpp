/*
 * Turns BGRA pictures and planar float sound into packets with libavcodec and muxes them into an
 * MP4 with libavformat. create builds the whole EncoderState and writes the header before it hands
 * out an Encoder, so frames can be sent straight away. Picture and sound paths both end in send,
 * which pushes one frame and drains the packets that are ready, sharing one packet and one
 * container. finish comes last, because it flushes the encoders and writes the trailer.
 */
#include "Encoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <iostream>

namespace introvideo {

namespace {
std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}
}  // namespace

// Owns the libav objects of one output file. The two streams belong to fmt and go with it, so they
// have no free of their own. video or audio stays null when the settings switch it off, and the
// Encoder methods test for that.
struct EncoderState {
    EncoderSettings settings;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* samples = nullptr;
    AVPacket* packet = nullptr;
    // Timestamps of the next frames, each in its encoder's time base: pictures for video, samples
    // for audio.
    std::int64_t nextPicture = 0;
    std::int64_t nextSample = 0;
    // Sound waiting until a whole encoder frame is there; both channels must stay equally long.
    std::vector<float> pendingL, pendingR;
    bool headerWritten = false;
    bool finished = false;

    ~EncoderState() {
        // A file that got its header but not its finish still gets a trailer, and this must run
        // while the container and its output are open. The free calls below accept null, so a
        // state that create gave up on halfway can be destroyed too.
        if (fmt != nullptr && headerWritten && !finished) av_write_trailer(fmt);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_frame_free(&samples);
        av_packet_free(&packet);
        if (fmt != nullptr) {
            // The output handle is stored inside fmt, so it is closed before fmt is freed.
            if (fmt->pb != nullptr) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
    }

    bool drain(AVCodecContext* ctx, AVStream* st) {
        for (;;) {
            const int rc = avcodec_receive_packet(ctx, packet);
            // EAGAIN means the encoder wants more input and EOF that a flush is complete; both are
            // normal ends of the loop.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                std::cerr << "introvideo: encoding failed: " << avError(rc) << '\n';
                return false;
            }
            // The muxer may choose its own stream time base when the header is written. With an
            // encoder base of 1/25 and a stream base of 1/12800, timestamp 2 becomes 1024.
            av_packet_rescale_ts(packet, ctx->time_base, st->time_base);
            packet->stream_index = st->index;
            // This call takes over the packet's data and leaves the packet blank, so it can be
            // reused without an unref.
            const int w = av_interleaved_write_frame(fmt, packet);
            if (w < 0) {
                std::cerr << "introvideo: cannot write: " << avError(w) << '\n';
                return false;
            }
        }
    }

    // A null frame tells the encoder that no more input comes, and the drain then fetches what it
    // still holds.
    bool send(AVCodecContext* ctx, AVStream* st, AVFrame* frame) {
        const int rc = avcodec_send_frame(ctx, frame);
        if (rc < 0) {
            std::cerr << "introvideo: encoding failed: " << avError(rc) << '\n';
            return false;
        }
        return drain(ctx, st);
    }

    // Both queues must hold at least count samples, and count must not exceed the frame_size the
    // buffer was allocated for.
    bool sendSamples(int count) {
        // The encoder may still hold a reference to the previous buffer, so the frame gets a
        // private one before it is overwritten.
        if (av_frame_make_writable(samples) < 0) return false;
        samples->nb_samples = count;
        auto* l = reinterpret_cast<float*>(samples->data[0]);
        auto* r = reinterpret_cast<float*>(samples->data[1]);
        std::copy_n(pendingL.begin(), count, l);
        std::copy_n(pendingR.begin(), count, r);
        pendingL.erase(pendingL.begin(), pendingL.begin() + count);
        pendingR.erase(pendingR.begin(), pendingR.begin() + count);
        // With frames of 1024 samples the timestamps run 0, 1024, 2048.
        samples->pts = nextSample;
        nextSample += count;
        return send(audio, audioStream, samples);
    }
};

Encoder::Encoder(std::unique_ptr<EncoderState> s) : s_(std::move(s)) {}
Encoder::~Encoder() = default;

// On an early return the unique_ptr frees what was built so far; headerWritten is still false
// then, so no trailer is attempted.
std::unique_ptr<Encoder> Encoder::create(const std::filesystem::path& file, const EncoderSettings& cfg) {
    auto s = std::make_unique<EncoderState>();
    s->settings = cfg;
    const std::string name = file.string();
    if (avformat_alloc_output_context2(&s->fmt, nullptr, "mp4", name.c_str()) < 0 || s->fmt == nullptr) {
        std::cerr << "introvideo: no MP4 muxer\n";
        return nullptr;
    }
    // The same input makes the same file, byte for byte.
    s->fmt->flags |= AVFMT_FLAG_BITEXACT;
    s->packet = av_packet_alloc();

    if (cfg.video) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (codec == nullptr) {
            std::cerr << "introvideo: no MPEG-4 encoder\n";
            return nullptr;
        }
        s->videoStream = avformat_new_stream(s->fmt, nullptr);
        s->video = avcodec_alloc_context3(codec);
        AVCodecContext* v = s->video;
        v->width = cfg.width;
        v->height = cfg.height;
        // One tick is one picture, which lets addPicture use a plain counter as the timestamp.
        v->time_base = AVRational{1, cfg.fps};
        v->framerate = AVRational{cfg.fps, 1};
        v->pix_fmt = AV_PIX_FMT_YUV420P;
        // At most one second of pictures lies between key frames.
        v->gop_size = cfg.fps;
        v->max_b_frames = 0;
        v->thread_count = 1;
        // Constant quality: flat illustrated art needs few bits, and edges stay clean.
        v->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
        // The quality is given in lambda units, so quantiser 3 is multiplied by FF_QP2LAMBDA.
        v->global_quality = FF_QP2LAMBDA * 3;
        // MP4 keeps codec headers in the container and not in the packets; the flag has to be set
        // before the encoder is opened.
        if ((s->fmt->oformat->flags & AVFMT_GLOBALHEADER) != 0) v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int rc = avcodec_open2(v, codec, nullptr); rc < 0) {
            std::cerr << "introvideo: cannot open the MPEG-4 encoder: " << avError(rc) << '\n';
            return nullptr;
        }
        // Copied after opening, because the encoder fills in its extra header data only then.
        avcodec_parameters_from_context(s->videoStream->codecpar, v);
        s->videoStream->time_base = v->time_base;
        s->videoStream->avg_frame_rate = v->framerate;
        s->picture = av_frame_alloc();
        s->picture->format = v->pix_fmt;
        s->picture->width = v->width;
        s->picture->height = v->height;
        if (av_frame_get_buffer(s->picture, 0) < 0) return nullptr;
    }
    if (cfg.sound) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (codec == nullptr) {
            std::cerr << "introvideo: no AAC encoder\n";
            return nullptr;
        }
        s->audioStream = avformat_new_stream(s->fmt, nullptr);
        s->audio = avcodec_alloc_context3(codec);
        AVCodecContext* a = s->audio;
        a->sample_fmt = AV_SAMPLE_FMT_FLTP;
        a->sample_rate = cfg.sampleRate;
        av_channel_layout_default(&a->ch_layout, 2);
        a->bit_rate = 128000;
        a->time_base = AVRational{1, cfg.sampleRate};
        a->flags |= AV_CODEC_FLAG_BITEXACT;
        if ((s->fmt->oformat->flags & AVFMT_GLOBALHEADER) != 0) a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int rc = avcodec_open2(a, codec, nullptr); rc < 0) {
            std::cerr << "introvideo: cannot open the AAC encoder: " << avError(rc) << '\n';
            return nullptr;
        }
        avcodec_parameters_from_context(s->audioStream->codecpar, a);
        s->audioStream->time_base = a->time_base;
        s->samples = av_frame_alloc();
        s->samples->format = a->sample_fmt;
        s->samples->sample_rate = a->sample_rate;
        av_channel_layout_copy(&s->samples->ch_layout, &a->ch_layout);
        // frame_size is known only once the encoder is open, and it sets the block size for
        // addSound and finish.
        s->samples->nb_samples = a->frame_size;
        if (av_frame_get_buffer(s->samples, 0) < 0) return nullptr;
    }
    if (const int rc = avio_open(&s->fmt->pb, name.c_str(), AVIO_FLAG_WRITE); rc < 0) {
        std::cerr << "introvideo: cannot write " << name << ": " << avError(rc) << '\n';
        return nullptr;
    }
    AVDictionary* opts = nullptr;
    // faststart moves the index to the front when the trailer is written, in a second pass over
    // the file.
    av_dict_set(&opts, "movflags", "+faststart", 0);
    const int rc = avformat_write_header(s->fmt, &opts);
    // The header call leaves unused options in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&opts);
    if (rc < 0) {
        std::cerr << "introvideo: cannot start " << name << ": " << avError(rc) << '\n';
        return nullptr;
    }
    s->headerWritten = true;
    return std::make_unique<Encoder>(std::move(s));
}

bool Encoder::addPicture(const Picture& p) {
    EncoderState& s = *s_;
    if (s.video == nullptr) return false;
    // The scaler is reused while the picture size stays the same and rebuilt when it changes. It
    // also converts BGRA to YUV 4:2:0, which carries no alpha.
    s.sws = sws_getCachedContext(s.sws, p.width, p.height, AV_PIX_FMT_BGRA, s.video->width,
                                 s.video->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT,
                                 nullptr, nullptr, nullptr);
    if (s.sws == nullptr || av_frame_make_writable(s.picture) < 0) return false;
    const std::uint8_t* src[1] = {p.bgra.data()};
    const int stride[1] = {p.stride};
    sws_scale(s.sws, src, stride, 0, p.height, s.picture->data, s.picture->linesize);
    s.picture->pts = s.nextPicture++;
    return s.send(s.video, s.videoStream, s.picture);
}

bool Encoder::addSound(const std::vector<float>& left, const std::vector<float>& right) {
    EncoderState& s = *s_;
    if (s.audio == nullptr) return false;
    s.pendingL.insert(s.pendingL.end(), left.begin(), left.end());
    // The length of left decides how much is taken, so right must hold at least as many samples.
    s.pendingR.insert(s.pendingR.end(), right.begin(), right.begin() + static_cast<std::ptrdiff_t>(left.size()));
    const auto frame = static_cast<std::size_t>(s.audio->frame_size);
    // Less than one frame stays queued. With a frame of 1024, 2500 samples send two frames and
    // leave 452 for the next call or finish.
    while (s.pendingL.size() >= frame)
        if (!s.sendSamples(static_cast<int>(frame))) return false;
    return true;
}

bool Encoder::finish() {
    EncoderState& s = *s_;
    bool ok = true;
    if (s.audio != nullptr) {
        if (!s.pendingL.empty()) {
            // The last frame is padded with silence to the encoder's frame size.
            const auto frame = static_cast<std::size_t>(s.audio->frame_size);
            s.pendingL.resize(frame, 0.0f);
            s.pendingR.resize(frame, 0.0f);
            // The call stands before ok, so it runs even after an earlier failure, and one failure
            // is enough for a false result.
            ok = s.sendSamples(static_cast<int>(frame)) && ok;
        }
        ok = s.send(s.audio, s.audioStream, nullptr) && ok;
    }
    if (s.video != nullptr) ok = s.send(s.video, s.videoStream, nullptr) && ok;
    // The trailer follows both flushes, since the last packets have to be in the file first.
    const int rc = av_write_trailer(s.fmt);
    s.finished = true;
    if (rc < 0) {
        std::cerr << "introvideo: cannot finish the file: " << avError(rc) << '\n';
        ok = false;
    }
    return ok;
}

}  // namespace introvideo
