#include "engine/app/script/ScriptParser.hpp"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/app/script/ScriptArgs.hpp"

namespace eng::script {
namespace {

using namespace parse;
using Outcome = std::variant<CommandBody, Problem>;

// Ordering a text, a bool or a list has no use in a test, so it is refused up front rather
// than left to be always false.
bool orderingOk(Args& a, Op op, const Json& expected) {
    // `< 5` passes, and so does `== "5"`; `< "5"` is refused with `< compares numbers only, not
    // "5"`.
    if (!isOrdering(op) || expected.is_number()) return true;
    a.fail(cat(toString(op), " compares numbers only, not ", describe(expected)));
    return false;
}

// ---- node checks -----------------------------------------------------------------------

enum class ValueKind { Bool, Number, Text, Any };

// The kind decides how nodeValue reads the VALUE text, while prop is what ends up in the check.
struct PropInfo {
    std::string_view name;
    NodeProp prop;
    ValueKind kind;
};

constexpr std::array kProps{
    PropInfo{"exists", NodeProp::Exists, ValueKind::Bool},
    PropInfo{"visible", NodeProp::Visible, ValueKind::Bool},
    PropInfo{"shown", NodeProp::Shown, ValueKind::Bool},
    PropInfo{"alpha", NodeProp::Alpha, ValueKind::Number},
    PropInfo{"state", NodeProp::State, ValueKind::Any},
    PropInfo{"x", NodeProp::X, ValueKind::Number},
    PropInfo{"y", NodeProp::Y, ValueKind::Number},
    PropInfo{"scaleX", NodeProp::ScaleX, ValueKind::Number},
    PropInfo{"scaleY", NodeProp::ScaleY, ValueKind::Number},
    PropInfo{"rotation", NodeProp::Rotation, ValueKind::Number},
    PropInfo{"text", NodeProp::Text, ValueKind::Text},
    PropInfo{"touchable", NodeProp::Touchable, ValueKind::Bool},
    PropInfo{"stageX", NodeProp::StageX, ValueKind::Number},
    PropInfo{"stageY", NodeProp::StageY, ValueKind::Number},
    PropInfo{"playing", NodeProp::Playing, ValueKind::Bool},
    PropInfo{"children", NodeProp::Children, ValueKind::Number},
    PropInfo{"left", NodeProp::Left, ValueKind::Number},
    PropInfo{"top", NodeProp::Top, ValueKind::Number},
    PropInfo{"right", NodeProp::Right, ValueKind::Number},
    PropInfo{"bottom", NodeProp::Bottom, ValueKind::Number},
};

std::optional<Json> nodeValue(Args& a, const PropInfo& info, std::string_view value) {
    Json parsed = Json::parse(value, nullptr, false);
    switch (info.kind) {
    case ValueKind::Text:
        // Quotes are optional for text: `Hello` is not JSON and is kept as typed, `"a b"` loses
        // its quotes, and `12` becomes the text "12" because the property is compared as text.
        return parsed.is_string() ? parsed : Json(std::string(value));
    case ValueKind::Any:
        // Without a fixed kind, valid JSON wins: `12` stays a number and `true` a bool, while a
        // bare word such as `open` becomes text.
        return parsed.is_discarded() ? Json(std::string(value)) : parsed;
    case ValueKind::Bool:
        // A discarded parse is not a boolean either, so malformed input ends in the same message.
        if (parsed.is_boolean()) return parsed;
        a.fail(cat(info.name, " needs true or false, not ", inQuotes(value)));
        return std::nullopt;
    case ValueKind::Number:
        if (parsed.is_number()) return parsed;
        a.fail(cat(info.name, " needs a number, not ", inQuotes(value)));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<NodeCheck> nodeCheck(Args& a) {
    auto path = a.path();
    const auto propWord = a.word("PROP");
    // Covers both reads above; propWord may be dereferenced only after this.
    if (a.failed()) return std::nullopt;
    const PropInfo* info = nullptr;
    for (const PropInfo& p : kProps)
        if (p.name == *propWord) info = &p;
    if (!info) {
        std::string names;
        for (const PropInfo& p : kProps) names.append(" ").append(p.name);
        a.fail(cat("bad PROP ", inQuotes(*propWord), ": one of", names));
        return std::nullopt;
    }
    const auto op = a.op();
    // VALUE runs to the end of the line, `#` included, so neither this function nor its callers
    // need end().
    const auto value = a.text("VALUE");
    if (a.failed()) return std::nullopt;
    auto expected = nodeValue(a, *info, *value);
    if (!expected || !orderingOk(a, *op, *expected)) return std::nullopt;
    return NodeCheck{std::move(*path), info->prop, *op, std::move(*expected)};
}

// ---- key checks ------------------------------------------------------------------------

std::optional<JsonCheck> jsonCheck(Args& a) {
    const auto w = a.word("OP, absent or present");
    if (!w) return std::nullopt;
    if (*w == "absent" || *w == "present") {
        // The two words stand alone, so anything but a comment after them is an error.
        if (!a.end()) return std::nullopt;
        // holds does not read op or expected for these kinds; the fixed fillers keep two checks of
        // the same kind equal under the defaulted ==.
        return JsonCheck{*w == "absent" ? JsonCheck::Kind::Absent : JsonCheck::Kind::Present,
                         Op::Equal, nullptr};
    }
    // Calls parseOp directly instead of a.op(), so that the message can also offer absent and
    // present.
    const auto op = parseOp(*w);
    if (!op) {
        a.fail(cat("bad OP ", inQuotes(*w), ": one of == != < <= > >=, or absent / present"));
        return std::nullopt;
    }
    auto expected = a.json("JSON");
    if (!expected || !orderingOk(a, *op, *expected)) return std::nullopt;
    return JsonCheck{JsonCheck::Kind::Compare, *op, std::move(*expected)};
}

// ---- one handler per command -----------------------------------------------------------

template <class T>
Outcome done(Args& a, std::optional<T>&& body) {
    // A recorded problem outranks a body: `seed 5 x` reads its 5, but end() has noted the extra
    // word and the command is refused.
    if (a.failed() || !body) return a.problem();
    return CommandBody{std::move(*body)};
}

template <class T>
Outcome bare(Args& a) {
    // The result can be ignored, as done looks at the recorded problem.
    a.end();
    return done(a, std::optional<T>{T{}});
}

Outcome setRecord(Args& a) {
    const auto record = a.word("NAME");
    auto key = a.key("KEY");
    auto value = a.json("JSON");
    // Each reader that returns nothing has recorded a problem, so this one test covers the three
    // dereferences below.
    if (a.failed()) return a.problem();
    return CommandBody{SetRecord{std::string(*record), std::move(*key), std::move(*value)}};
}

Outcome damageRecord(Args& a) {
    const auto record = a.word("NAME");
    a.end();
    if (a.failed()) return a.problem();
    return CommandBody{DamageRecord{std::string(*record)}};
}

Outcome seed(Args& a) {
    const auto n = a.integer<std::uint64_t>("N");
    a.end();
    return done(a, n ? std::optional{Seed{*n}} : std::nullopt);
}

Outcome clockSet(Args& a) {
    // Uses integer rather than count, so a negative MS is accepted here and in clockJump, while
    // wait refuses it.
    const auto ms = a.integer<std::int64_t>("MS");
    a.end();
    return done(a, ms ? std::optional{ClockSet{*ms}} : std::nullopt);
}

Outcome clockJump(Args& a) {
    const auto ms = a.integer<std::int64_t>("MS");
    a.end();
    return done(a, ms ? std::optional{ClockJump{*ms}} : std::nullopt);
}

Outcome wait(Args& a) {
    const auto ms = a.count("MS");
    a.end();
    return done(a, ms ? std::optional{Wait{*ms}} : std::nullopt);
}

Outcome frames(Args& a) {
    const auto n = a.count("N");
    a.end();
    return done(a, n ? std::optional{Frames{*n}} : std::nullopt);
}

Outcome waitFor(Args& a) {
    const auto ms = a.count("MS");
    // No end() follows, because the check's VALUE has consumed the rest of the line.
    auto check = ms ? nodeCheck(a) : std::nullopt;
    return done(a, check ? std::optional{WaitFor{*ms, std::move(*check)}} : std::nullopt);
}

Outcome tap(Args& a) {
    auto path = a.path();
    a.end();
    return done(a, path ? std::optional{Tap{std::move(*path)}} : std::nullopt);
}

Outcome tapXY(Args& a) {
    const auto at = a.point();
    a.end();
    return done(a, at ? std::optional{TapXY{*at}} : std::nullopt);
}

// One word aims at an element, two at a stage point.
template <PointerPhase Phase>
Outcome pointer(Args& a) {
    const auto first = a.word("X Y or PATH");
    // maybeWord records no problem when the line ends, which is what makes the second word
    // optional.
    const auto second = a.maybeWord();
    a.end();
    if (a.failed()) return a.problem();
    if (!second) {
        // The number of words decides, not their look: `press 10` aims at an element named 10 and
        // is not reported as lacking a Y.
        auto path = a.path(*first);
        return done(a, path ? std::optional{Pointer{Phase, std::move(*path)}} : std::nullopt);
    }
    const auto x = a.toNumber(*first, "X");
    const auto y = a.toNumber(*second, "Y");
    return done(a, x && y ? std::optional{Pointer{Phase, Point{*x, *y}}} : std::nullopt);
}

Outcome touch(Args& a) {
    const auto id = a.integer<int>("ID");
    const auto phaseWord = a.word("down, move or up");
    const auto at = a.point();
    a.end();
    if (a.failed()) return a.problem();
    // Reading goes on after this failure, but done refuses the command even when the phase is
    // valid.
    if (*id < 0) a.fail("ID must not be negative");
    std::optional<TouchPhase> phase;
    if (*phaseWord == "down") phase = TouchPhase::Down;
    else if (*phaseWord == "move") phase = TouchPhase::Move;
    else if (*phaseWord == "up") phase = TouchPhase::Up;
    else a.fail(cat("touch phase must be down, move or up, not ", inQuotes(*phaseWord)));
    return done(a, phase ? std::optional{Touch{*id, *phase, *at}} : std::nullopt);
}

Outcome drag(Args& a) {
    const auto from = a.point();
    const auto to = a.point();
    const auto ms = a.count("MS");
    a.end();
    // Testing ms alone is enough. Reads run left to right and return nothing after the first
    // problem, so a value here proves that both points were read; accel relies on the same order
    // with z.
    return done(a, ms ? std::optional{Drag{*from, *to, *ms}} : std::nullopt);
}

// A template argument instead of a parameter, so that each variant is a plain function fitting the
// Handler pointer in kCommands; pointer does the same with its phase.
template <bool Foreground>
Outcome app(Args& a) {
    a.end();
    return done(a, std::optional{App{Foreground}});
}

Outcome accel(Args& a) {
    // The true admits `nan` and `inf`, so a script can feed non-finite readings.
    const auto x = a.number("X", true);
    const auto y = a.number("Y", true);
    const auto z = a.number("Z", true);
    a.end();
    return done(a, z ? std::optional{Accel{*x, *y, *z}} : std::nullopt);
}

Outcome rng(Args& a) {
    Rng draws;
    // Ends at the end of the line, at a comment, or after a recorded problem, since maybeWord
    // returns nothing once something has failed.
    while (const auto w = a.maybeWord()) {
        const auto u = a.toNumber(*w, "U");
        if (!u) break;
        // 0 is allowed and 1 is not; toNumber has already refused NaN, which would slip through
        // both comparisons. The bad value is still pushed, but done then drops the whole list.
        if (*u < 0 || *u >= 1) a.fail(cat("a draw must lie in [0, 1), not ", inQuotes(*w)));
        draws.draws.push_back(*u);
    }
    if (draws.draws.empty()) a.word("U");  // records the missing draw
    return done(a, std::optional{std::move(draws)});
}

std::optional<bool> readyOrNone(Args& a) {
    const auto w = a.word("ready or none");
    // Runs before the word is judged, so `ads video maybe x` complains about the extra `x` first.
    a.end();
    if (a.failed()) return std::nullopt;
    if (*w == "ready" || *w == "none") return *w == "ready";
    a.fail(cat("expected ready or none, not ", inQuotes(*w)));
    return std::nullopt;
}

Outcome adsVideo(Args& a) {
    const auto ready = readyOrNone(a);
    return done(a, ready ? std::optional{AdsVideo{*ready}} : std::nullopt);
}

Outcome adsInterstitial(Args& a) {
    const auto ready = readyOrNone(a);
    return done(a, ready ? std::optional{AdsInterstitial{*ready}} : std::nullopt);
}

Outcome adsNext(Args& a) {
    const auto w = a.word("complete, close or error");
    a.end();
    if (a.failed()) return a.problem();
    std::optional<VideoEnd> end;
    if (*w == "complete") end = VideoEnd::Complete;
    else if (*w == "close") end = VideoEnd::Close;
    else if (*w == "error") end = VideoEnd::Error;
    else a.fail(cat("expected complete, close or error, not ", inQuotes(*w)));
    return done(a, end ? std::optional{AdsNext{*end}} : std::nullopt);
}

Outcome netServe(Args& a) {
    const auto prefix = a.word("URLPREFIX");
    // A word ends at a blank, so neither URLPREFIX nor DIR can contain one.
    const auto dir = a.word("DIR");
    a.end();
    if (a.failed()) return a.problem();
    return CommandBody{NetServe{std::string(*prefix), std::string(*dir)}};
}

Outcome netFail(Args& a) {
    const auto prefix = a.word("URLPREFIX");
    a.end();
    if (a.failed()) return a.problem();
    return CommandBody{NetFail{std::string(*prefix)}};
}

Outcome netDelay(Args& a) {
    const auto prefix = a.word("URLPREFIX");
    const auto ms = a.count("MS");
    a.end();
    if (a.failed()) return a.problem();
    return CommandBody{NetDelay{std::string(*prefix), *ms}};
}

Outcome expectSave(Args& a) {
    auto key = a.key("KEY");
    // jsonCheck uses up the line itself, through end() after absent or present and through the
    // JSON text otherwise.
    auto check = key ? jsonCheck(a) : std::nullopt;
    return done(a, check ? std::optional{ExpectSave{std::move(*key), std::move(*check)}}
                         : std::nullopt);
}

Outcome expectRecord(Args& a) {
    const auto record = a.word("NAME");
    auto key = a.key("KEY");
    auto check = key ? jsonCheck(a) : std::nullopt;
    if (a.failed() || !check) return a.problem();
    return CommandBody{ExpectRecord{std::string(*record), std::move(*key), std::move(*check)}};
}

Outcome expectVar(Args& a) {
    // Read as a key, so a variable may be followed by list indices, as in `name[1][0]`.
    auto name = a.key("NAME");
    auto check = name ? jsonCheck(a) : std::nullopt;
    return done(a, check ? std::optional{ExpectVar{std::move(*name), std::move(*check)}}
                         : std::nullopt);
}

Outcome expectNode(Args& a) {
    auto check = nodeCheck(a);
    return done(a, check ? std::optional{ExpectNode{std::move(*check)}} : std::nullopt);
}

Outcome expectSound(Args& a) {
    const auto name = a.word("NAME");
    const auto what = a.word("played, notplayed or volume");
    if (a.failed()) return a.problem();
    if (*what == "played" || *what == "notplayed") {
        // Called inside this branch because the volume form still has an operator and a number to
        // read.
        a.end();
        return done(a, std::optional{ExpectSoundPlayed{std::string(*name), *what == "played"}});
    }
    if (*what != "volume") {
        a.fail(cat("expected played, notplayed or volume, not ", inQuotes(*what)));
        return a.problem();
    }
    const auto op = a.op();
    const auto volume = a.number("V");
    a.end();
    // A volume implies that op was read as well, since a failed op would have kept number from
    // returning anything.
    return done(a, volume ? std::optional{ExpectSoundVolume{std::string(*name), *op, *volume}}
                          : std::nullopt);
}

struct PlatformInfo {
    std::string_view name;
    PlatformField what;
};
// Used for the lookup and for the names listed in the error message of expectPlatform.
constexpr std::array kPlatform{
    PlatformInfo{"banner", PlatformField::Banner},
    PlatformInfo{"opened", PlatformField::Opened},
    PlatformInfo{"volume", PlatformField::Volume},
    PlatformInfo{"keepAwake", PlatformField::KeepAwake},
    PlatformInfo{"pointer", PlatformField::Pointer},
    PlatformInfo{"quality", PlatformField::Quality},
    PlatformInfo{"exited", PlatformField::Exited},
};

// Each platform field has one JSON kind; a value of another kind could never match.
bool platformValueOk(Args& a, PlatformField what, const Json& v) {
    std::string_view needs;
    // A matching kind returns at once; the other paths leave the wanted kind in needs for the
    // shared message below.
    switch (what) {
    case PlatformField::Banner:
    case PlatformField::KeepAwake:
    case PlatformField::Pointer:
    case PlatformField::Exited:
        if (v.is_boolean()) return true;
        needs = "true or false";
        break;
    case PlatformField::Opened:
        if (v.is_string() || v.is_null()) return true;
        needs = "a quoted URL or null";
        break;
    case PlatformField::Volume:
        if (v.is_number()) return true;
        needs = "a number";
        break;
    case PlatformField::Quality:
        if (v.is_string()) return true;
        needs = "a quoted text";
        break;
    }
    a.fail(cat(toString(what), " needs ", needs, ", not ", describe(v)));
    return false;
}

Outcome expectPlatform(Args& a) {
    const auto w = a.word("WHAT");
    if (a.failed()) return a.problem();
    const PlatformInfo* info = nullptr;
    for (const PlatformInfo& p : kPlatform)
        if (p.name == *w) info = &p;
    if (!info) {
        std::string names;
        for (const PlatformInfo& p : kPlatform) names.append(" ").append(p.name);
        a.fail(cat("bad WHAT ", inQuotes(*w), ": one of", names));
        return a.problem();
    }
    const auto op = a.op();
    auto expected = a.json("JSON");
    // The order matters: failed() guards the dereferences, then the operator is judged before the
    // kind. `banner < true` is refused for ordering a bool, `banner < 1` passes that test and is
    // refused because banner needs true or false.
    if (a.failed() || !orderingOk(a, *op, *expected) || !platformValueOk(a, info->what, *expected))
        return a.problem();
    return CommandBody{ExpectPlatform{info->what, *op, std::move(*expected)}};
}

Outcome screenshot(Args& a) {
    const auto file = a.word("FILE.png");
    a.end();
    if (a.failed()) return a.problem();
    // The length test refuses a bare `.png`, which the suffix test alone would accept.
    if (file->size() <= 4 || !file->ends_with(".png")) {
        a.fail(cat("the screenshot file must be named NAME.png, not ", inQuotes(*file)));
        return a.problem();
    }
    return CommandBody{Screenshot{std::string(*file)}};
}

Outcome dumpTree(Args& a) {
    const auto w = a.maybeWord();
    a.end();
    // No word means no PATH, which is a valid form of this command and leaves DumpTree at its
    // defaults.
    if (!w) return done(a, std::optional{DumpTree{}});
    auto path = a.path(*w);
    return done(a, path ? std::optional{DumpTree{std::move(*path)}} : std::nullopt);
}

using Handler = Outcome (*)(Args&);

// The name is both the lookup key and the prefix of error messages; the usage is what failShape
// appends.
struct Entry {
    std::string_view name;
    std::string_view usage;
    Handler handler;
};

constexpr std::array kCommands{
    Entry{"set record", "set record NAME KEY JSON", setRecord},
    Entry{"damage record", "damage record NAME", damageRecord},
    Entry{"seed", "seed N", seed},
    Entry{"clock set", "clock set MS", clockSet},
    Entry{"start", "start", bare<Start>},
    Entry{"wait", "wait MS", wait},
    Entry{"frames", "frames N", frames},
    Entry{"waitfor", "waitfor MS PATH PROP OP VALUE", waitFor},
    Entry{"tap", "tap PATH", tap},
    Entry{"tapxy", "tapxy X Y", tapXY},
    Entry{"press", "press X Y | press PATH", pointer<PointerPhase::Press>},
    Entry{"move", "move X Y | move PATH", pointer<PointerPhase::Move>},
    Entry{"release", "release X Y | release PATH", pointer<PointerPhase::Release>},
    Entry{"touch", "touch ID down|move|up X Y", touch},
    Entry{"drag", "drag X1 Y1 X2 Y2 MS", drag},
    Entry{"key back", "key back", bare<KeyBack>},
    Entry{"app background", "app background", app<false>},
    Entry{"app foreground", "app foreground", app<true>},
    Entry{"accel", "accel X Y Z", accel},
    Entry{"rng", "rng U [U ...]", rng},
    Entry{"clock jump", "clock jump MS", clockJump},
    Entry{"restart", "restart", bare<Restart>},
    Entry{"ads video", "ads video ready|none", adsVideo},
    Entry{"ads next", "ads next complete|close|error", adsNext},
    Entry{"ads interstitial", "ads interstitial ready|none", adsInterstitial},
    Entry{"net serve", "net serve URLPREFIX DIR", netServe},
    Entry{"net fail", "net fail URLPREFIX", netFail},
    Entry{"net delay", "net delay URLPREFIX MS", netDelay},
    Entry{"expect save", "expect save KEY OP JSON | expect save KEY absent|present", expectSave},
    Entry{"expect record", "expect record NAME KEY OP JSON | expect record NAME KEY absent|present",
          expectRecord},
    Entry{"expect var", "expect var NAME OP JSON | expect var NAME absent|present", expectVar},
    Entry{"expect node", "expect node PATH PROP OP VALUE", expectNode},
    Entry{"expect sound",
          "expect sound NAME played|notplayed | expect sound NAME volume OP V", expectSound},
    Entry{"expect platform", "expect platform WHAT OP JSON", expectPlatform},
    Entry{"screenshot", "screenshot FILE.png", screenshot},
    Entry{"dump save", "dump save", bare<DumpSave>},
    Entry{"dump tree", "dump tree [PATH]", dumpTree},
    Entry{"dump sounds", "dump sounds", bare<DumpSounds>},
    Entry{"quit", "quit", bare<Quit>},
};

// The result points into the constant table, so it stays valid after the name passed in is gone.
const Entry* findEntry(std::string_view name) {
    for (const Entry& e : kCommands)
        if (e.name == name) return &e;
    return nullptr;
}

// The second words that complete a two-word command such as `clock set`, for messages;
// empty when `first` opens none.
std::string secondWords(std::string_view first) {
    std::string words;
    for (const Entry& e : kCommands) {
        const std::string_view n = e.name;
        // The size test keeps the index in range, and the blank test stops `re` from matching
        // `restart`. For `clock` the result is "set, jump", in table order.
        if (n.size() > first.size() && n.starts_with(first) && n[first.size()] == ' ')
            words.append(words.empty() ? "" : ", ").append(n.substr(first.size() + 1));
    }
    return words;
}

Outcome parseLine(std::string_view line) {
    // The usage can be empty because head is read through maybeWord alone, which records no
    // problem.
    Args head(line, "");
    const auto first = head.maybeWord();
    if (!first) return Problem{"missing command"};
    const Entry* entry = findEntry(*first);
    if (!entry) {
        const std::string options = secondWords(*first);
        if (options.empty()) return Problem{cat("unknown command ", inQuotes(*first))};
        const auto second = head.maybeWord();
        if (!second) return Problem{cat(*first, " needs one of: ", options)};
        // Joined with one space whatever stood between the words, so `clock   set 5` still finds
        // its entry.
        const std::string name = cat(*first, " ", *second);
        entry = findEntry(name);
        if (!entry)
            return Problem{cat("unknown command ", inQuotes(name), "; ", *first,
                               " takes one of: ", options)};
    }
    // A fresh cursor starts right after the command words and carries the usage of the entry
    // found.
    Args args(head.remaining(), entry->usage);
    Outcome outcome = entry->handler(args);
    // Puts the command in front, so `wait` without a number reads `wait: missing MS; usage: wait
    // MS`.
    if (auto* problem = std::get_if<Problem>(&outcome))
        problem->message = cat(entry->name, ": ", problem->message);
    return outcome;
}

std::string_view beforeStartName(const CommandBody& body) {
    if (std::holds_alternative<SetRecord>(body)) return "set record";
    if (std::holds_alternative<Seed>(body)) return "seed";
    // Reached by elimination, so a further command allowed only before start needs its own branch
    // above or it would be reported as this one.
    return "clock set";
}

// The clocks as the script moves them, line by line.
class ClockTrack {
public:
    // Why the command would take a clock past its range, or nothing.
    std::optional<std::string> apply(const CommandBody& body) {
        if (const auto* c = std::get_if<ClockSet>(&body)) {
            real_ = c->ms;
            return std::nullopt;
        }
        if (const auto* j = std::get_if<ClockJump>(&body)) return add(real_, j->ms, "the real-time clock");
        std::int64_t ms = 0;
        if (const auto* w = std::get_if<Wait>(&body)) {
            ms = w->ms;
        } else if (const auto* f = std::get_if<WaitFor>(&body)) {
            ms = f->ms;
        } else if (const auto* d = std::get_if<Drag>(&body)) {
            ms = d->ms;
        } else if (const auto* n = std::get_if<Frames>(&body)) {
            // A frame is under 19 ms.
            if (__builtin_mul_overflow(n->count, std::int64_t{19}, &ms)) return past("the game clock");
        } else {
            return std::nullopt;
        }
        if (auto why = add(game_, ms, "the game clock")) return why;
        return add(real_, ms, "the real-time clock");
    }

private:
    static std::optional<std::string> add(std::int64_t& clock, std::int64_t ms, std::string_view which) {
        if (__builtin_add_overflow(clock, ms, &clock)) return past(which);
        return std::nullopt;
    }
    static std::string past(std::string_view which) {
        return cat("takes ", which, " past its range (64-bit milliseconds)");
    }

    std::int64_t real_ = kDefaultRealTimeMs;
    std::int64_t game_ = 0;
};

} // namespace

std::string ParseError::format() const {
    // Script lines count from 1; parseScriptFile passes 0 when the file could not be read and
    // there is no line to point at.
    if (line <= 0) return cat(file, ": ", message);
    return cat(file, ":", std::to_string(line), ": ", message);
}

ParseResult parseScript(std::string_view text, const std::string& fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    ParseResult result;
    bool started = false;  // any command other than the before-start ones has been seen
    ClockTrack clocks;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        const std::string_view raw = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;

        auto fail = [&](std::string message) {
            result.commands.clear();
            result.error = ParseError{fileName, lineNumber, std::move(message)};
            return std::move(result);
        };
        Outcome outcome = parseLine(line);
        if (auto* problem = std::get_if<Problem>(&outcome))
            return fail(std::move(problem->message));
        Command command{std::move(std::get<CommandBody>(outcome)), fileName, lineNumber,
                        std::string(line)};
        if (command.beforeStart() && started)
            return fail(std::string(beforeStartName(command.body)) +
                        " must come before start and every other command");
        if (auto why = clocks.apply(command.body)) return fail(cat("this line ", *why));
        started = started || !command.beforeStart();
        result.commands.push_back(std::move(command));
    }
    return result;
}

ParseResult parseScriptFile(const std::filesystem::path& file) {
    // Binary mode passes the bytes on unchanged; a `\r` left at a line end is removed by trim.
    std::ifstream in(file, std::ios::binary);
    if (!in) return ParseResult{{}, ParseError{file.string(), 0, "cannot read the script"}};
    std::ostringstream content;
    content << in.rdbuf();
    // Looks at in, not at content: copying an empty file sets failbit on content, yet an empty
    // script is valid and gives no commands.
    if (in.bad()) return ParseResult{{}, ParseError{file.string(), 0, "cannot read the script"}};
    return parseScript(content.str(), file.string());
}

} // namespace eng::script
