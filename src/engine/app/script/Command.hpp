#pragma once
// One parsed line of a headless-driver script. Each command of the script language has its
// own struct, held in the CommandBody variant; the runner visits it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/script/JsonCompare.hpp"
#include "engine/app/script/KeyPath.hpp"
#include "engine/app/script/Op.hpp"
#include "engine/app/script/PathQuery.hpp"
#include "engine/core/Geometry.hpp"

namespace eng::script {

// --- before start ---------------------------------------------------------------------

struct DamageRecord {  // damage record NAME
    std::string record;
    friend bool operator==(const DamageRecord&, const DamageRecord&) = default;
};
struct SetRecord {  // set record NAME KEY JSON
    std::string record;
    KeyPath key;
    nlohmann::json value;
    friend bool operator==(const SetRecord&, const SetRecord&) = default;
};
struct Seed {  // seed N
    std::uint64_t seed = 0;
    friend bool operator==(const Seed&, const Seed&) = default;
};
struct ClockSet {  // clock set MS
    std::int64_t ms = 0;
    friend bool operator==(const ClockSet&, const ClockSet&) = default;
};

// --- running ----------------------------------------------------------------------------

struct Start {
    friend bool operator==(const Start&, const Start&) = default;
};
struct Wait {  // wait MS
    std::int64_t ms = 0;
    friend bool operator==(const Wait&, const Wait&) = default;
};
struct Frames {  // frames N
    std::int64_t count = 0;
    friend bool operator==(const Frames&, const Frames&) = default;
};

enum class NodeProp {
    Exists, Visible, Shown, Alpha, State, X, Y, ScaleX, ScaleY, Rotation, Text, Touchable,
    StageX, StageY, Playing, Children, Left, Top, Right, Bottom,
};
[[nodiscard]] std::string_view toString(NodeProp prop);

// `PATH PROP OP VALUE` of `expect node` and `waitfor`. `expected` already has the PROP's
// kind: a bool for exists/visible/shown/touchable/playing, a number for the geometry,
// alpha and children, a text for `text`; `state` keeps whatever JSON was written, or the
// bare text when VALUE is not JSON.
struct NodeCheck {
    PathPattern path;
    NodeProp prop = NodeProp::Exists;
    Op op = Op::Equal;
    nlohmann::json expected;
    friend bool operator==(const NodeCheck&, const NodeCheck&) = default;
};
struct WaitFor {  // waitfor MS PATH PROP OP VALUE
    std::int64_t ms = 0;
    NodeCheck check;
    friend bool operator==(const WaitFor&, const WaitFor&) = default;
};

struct Tap {  // tap PATH
    PathPattern path;
    friend bool operator==(const Tap&, const Tap&) = default;
};
struct TapXY {  // tapxy X Y
    Point at;
    friend bool operator==(const TapXY&, const TapXY&) = default;
};

// A stage point, or the centre of an element's stage bounds.
using Aim = std::variant<Point, PathPattern>;

enum class PointerPhase { Press, Move, Release };
struct Pointer {  // press|move|release X Y | PATH
    PointerPhase phase = PointerPhase::Press;
    Aim aim;
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

enum class TouchPhase { Down, Move, Up };
struct Touch {  // touch ID down|move|up X Y
    int id = 0;
    TouchPhase phase = TouchPhase::Down;
    Point at;
    friend bool operator==(const Touch&, const Touch&) = default;
};

struct Drag {  // drag X1 Y1 X2 Y2 MS
    Point from;
    Point to;
    std::int64_t ms = 0;
    friend bool operator==(const Drag&, const Drag&) = default;
};

struct KeyBack {
    friend bool operator==(const KeyBack&, const KeyBack&) = default;
};
struct App {  // app background|foreground
    bool foreground = false;
    friend bool operator==(const App&, const App&) = default;
};
struct Accel {  // accel X Y Z, in g; NaN and infinities pass through
    double x = 0, y = 0, z = 0;
    friend bool operator==(const Accel&, const Accel&) = default;
};
struct Rng {  // rng U [U …], each in [0, 1)
    std::vector<double> draws;
    friend bool operator==(const Rng&, const Rng&) = default;
};
struct ClockJump {  // clock jump MS, negative sets the clock back
    std::int64_t ms = 0;
    friend bool operator==(const ClockJump&, const ClockJump&) = default;
};
struct Restart {
    friend bool operator==(const Restart&, const Restart&) = default;
};

struct AdsVideo {  // ads video ready|none
    bool ready = false;
    friend bool operator==(const AdsVideo&, const AdsVideo&) = default;
};
enum class VideoEnd { Complete, Close, Error };
struct AdsNext {  // ads next complete|close|error
    VideoEnd end = VideoEnd::Complete;
    friend bool operator==(const AdsNext&, const AdsNext&) = default;
};
struct AdsInterstitial {  // ads interstitial ready|none
    bool ready = false;
    friend bool operator==(const AdsInterstitial&, const AdsInterstitial&) = default;
};

struct NetServe {  // net serve URLPREFIX DIR; DIR as written, relative to the script's folder
    std::string prefix;
    std::string dir;
    friend bool operator==(const NetServe&, const NetServe&) = default;
};
struct NetFail {  // net fail URLPREFIX
    std::string prefix;
    friend bool operator==(const NetFail&, const NetFail&) = default;
};
struct NetDelay {  // net delay URLPREFIX MS
    std::string prefix;
    std::int64_t ms = 0;
    friend bool operator==(const NetDelay&, const NetDelay&) = default;
};

// --- expectations -----------------------------------------------------------------------

struct ExpectSave {  // expect save KEY OP JSON | KEY absent|present
    KeyPath key;
    JsonCheck check;
    friend bool operator==(const ExpectSave&, const ExpectSave&) = default;
};
struct ExpectRecord {  // expect record NAME KEY OP JSON | … absent|present
    std::string record;
    KeyPath key;
    JsonCheck check;
    friend bool operator==(const ExpectRecord&, const ExpectRecord&) = default;
};
struct ExpectVar {  // expect var NAME OP JSON | NAME absent|present
    KeyPath name;
    JsonCheck check;
    friend bool operator==(const ExpectVar&, const ExpectVar&) = default;
};
struct ExpectNode {  // expect node PATH PROP OP VALUE
    NodeCheck check;
    friend bool operator==(const ExpectNode&, const ExpectNode&) = default;
};
struct ExpectSoundPlayed {  // expect sound NAME played|notplayed
    std::string sound;
    bool played = true;
    friend bool operator==(const ExpectSoundPlayed&, const ExpectSoundPlayed&) = default;
};
struct ExpectSoundVolume {  // expect sound NAME volume OP V
    std::string sound;
    Op op = Op::Equal;
    double volume = 0;
    friend bool operator==(const ExpectSoundVolume&, const ExpectSoundVolume&) = default;
};

enum class PlatformField { Banner, Opened, Volume, KeepAwake, Pointer, Quality, Exited };
[[nodiscard]] std::string_view toString(PlatformField what);

struct ExpectPlatform {  // expect platform WHAT OP JSON
    PlatformField what = PlatformField::Banner;
    Op op = Op::Equal;
    nlohmann::json expected;
    friend bool operator==(const ExpectPlatform&, const ExpectPlatform&) = default;
};

// --- output -----------------------------------------------------------------------------

struct Screenshot {  // screenshot FILE.png, as written
    std::string file;
    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};
struct DumpSave {
    friend bool operator==(const DumpSave&, const DumpSave&) = default;
};
struct DumpTree {  // dump tree [PATH]; the whole stage without one
    std::optional<PathPattern> path;
    friend bool operator==(const DumpTree&, const DumpTree&) = default;
};
struct DumpSounds {
    friend bool operator==(const DumpSounds&, const DumpSounds&) = default;
};
struct Quit {
    friend bool operator==(const Quit&, const Quit&) = default;
};

using CommandBody = std::variant<
    SetRecord, Seed, ClockSet, Start, Wait, Frames, WaitFor, Tap, TapXY, Pointer, Touch, Drag,
    KeyBack, App, Accel, Rng, ClockJump, Restart, AdsVideo, AdsNext, AdsInterstitial, NetServe,
    NetFail, NetDelay, DamageRecord, ExpectSave, ExpectRecord, ExpectVar, ExpectNode, ExpectSoundPlayed,
    ExpectSoundVolume, ExpectPlatform, Screenshot, DumpSave, DumpTree, DumpSounds, Quit>;

// `set record`, `damage record`, `seed` and `clock set` prepare the first start and may only open a script.
[[nodiscard]] bool isBeforeStart(const CommandBody& body);

struct Command {
    CommandBody body;
    std::string file;
    int line = 0;
    std::string text;  // the line as written, trimmed, for messages

    [[nodiscard]] bool beforeStart() const { return isBeforeStart(body); }
    // "FILE:LINE", the prefix of every message about this command.
    [[nodiscard]] std::string where() const { return file + ":" + std::to_string(line); }
};

} // namespace eng::script
