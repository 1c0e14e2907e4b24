#pragma once
// What a VideoView reports about its play, as non-bubbling events on the view itself.

namespace eng::videoEvents {

// The first picture of a play is on screen.
inline constexpr const char* Playing = "videoPlaying";
// Sent exactly once per play: when the last picture has had its time, or when the file could
// not be played (missing, unreadable, not a video, too large, broken part-way) after whatever
// could be shown. A play ended by stop() or by a new play() reports nothing.
inline constexpr const char* Stopped = "videoStopped";
// The file or its stream failed; always followed by Stopped in the same frame.
inline constexpr const char* StreamError = "videoStreamError";

}  // namespace eng::videoEvents
