#pragma once
// Sound without a device: plays keep time on the game clock, so the game's waits for a sound's
// end behave as on the desktop, and every start is kept for the test driver to check.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/SoundService.hpp"

namespace eng {

struct SoundStart {
    std::string name;
    double volume = 1;  // the channel's volume times the global volume, at the start
    double atMs = 0;    // game time of the start
    double startMs = 0;
    int loops = 0;
};

class HeadlessSoundService final : public SoundService {
public:
    // Sounds are the files of <assetDir>/sounds; their lengths come from the file headers.
    explicit HeadlessSoundService(std::filesystem::path assetDir);

    // A length for a sound, used in place of its file (which then need not exist).
    void setDuration(const std::string& name, double lengthMs);

    ChannelId play(const std::string& name, int loops = 0, double startMs = 0, double volume = 1,
                   double pan = 0) override;
    // Not played, but timed on the game clock and kept in the history as kPcmName.
    ChannelId playPcm(std::vector<std::int16_t> interleaved, int rate, int channels,
                      double volume = 1) override;
    static constexpr const char* kPcmName = "(pcm)";
    void stop(ChannelId channel) override;
    void stopAll() override;
    void setVolume(ChannelId channel, double volume) override;
    void setPan(ChannelId channel, double pan) override;
    [[nodiscard]] double position(ChannelId channel) const override;
    [[nodiscard]] bool playing(ChannelId channel) const override;
    void setGlobalVolume(double volume) override;
    [[nodiscard]] double globalVolume() const override { return global_; }
    // Ends, in the order they end, the plays whose time has run out by `nowMs`. A sound that
    // a completion handler starts ends at a later update at the earliest.
    void update(double nowMs) override;

    // Every start, oldest first.
    [[nodiscard]] const std::vector<SoundStart>& history() const { return history_; }
    [[nodiscard]] std::optional<SoundStart> lastStart(const std::string& name) const;
    // Whether `name` started since the last mark(name), or since the service began.
    [[nodiscard]] bool startedSinceMark(const std::string& name) const;
    void mark(const std::string& name);
    // The playing channels and the history, for `dump sounds`.
    [[nodiscard]] nlohmann::json dump() const;

protected:
    void setCompletion(ChannelId channel, std::function<void()> done) override;

private:
    struct Active {
        std::string name;
        double lengthMs = 0;
        double startMs = 0;
        int loops = 0;
        double atMs = 0;
        double volume = 1;
        double pan = 0;
        std::function<void()> done;
    };

    std::optional<double> lengthOf(const std::string& name);

    std::filesystem::path soundDir_;
    std::unordered_map<std::string, double> lengths_;
    std::unordered_set<std::string> reported_;
    std::map<std::uint64_t, Active> active_;
    std::vector<SoundStart> history_;
    std::unordered_map<std::string, std::size_t> starts_;
    std::unordered_map<std::string, std::size_t> marks_;
    std::uint64_t nextId_ = 1;
    double now_ = 0;
    double global_ = 1;
};

}  // namespace eng
