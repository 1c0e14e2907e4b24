/*
 * Runs the interstitial inside a whole engine with a fake network and checks the notes it sends:
 * TRUE when the promotion is shown, FALSE when it is not, EXIT when the player closes it. start()
 * asks for a rule in XML and for a picture, and the outcome depends on both answers arriving
 * within five seconds. Tests choose what the network answers and when, then run frames, since an
 * answer is delivered on the loader's next poll. The harness collects the notes at the stage,
 * where their order and number can be compared. The last test feeds the rule parser directly.
 */
#include <gtest/gtest.h>

#include "FakeWeb.hpp"

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Stage.hpp"
#include "game/interstitialaAs.hpp"

namespace {

namespace fs = std::filesystem;
using game::interstitialaAs;
using Outcome = interstitialaAs::Outcome;
using Notes = std::vector<std::string>;

const std::string kRuleUrl = "https://promo.boutiquehall.example/prize/promoExit.xml";
const std::string kPictureUrl = "https://promo.boutiquehall.example/prize/interstitiala.png";
// The id the harness gives the interstitial as its own game. A rule naming this id must not be
// shown; one naming kOtherId may be.
const std::string kOwnId = "air.com.boutiquehall.game";
const std::string kOtherId = "air.com.boutiquehall.tiaratower";
const std::string kStoreLink = "https://play.google.com/store/apps/details?id=com.boutiquehall.tiaratower";

// The rule and the picture each have their one address.
struct FakeWeb : game::testing::FakeWeb {
    using game::testing::FakeWeb::answerPicture;
    using game::testing::FakeWeb::answerText;
    // Hides the address, so tests speak of the rule and the picture alone.
    void answerText(std::string text) { answerText(kRuleUrl, std::move(text)); }
    // Without a height the picture is square.
    void answerPicture(int w, int h = 0) { answerPicture(kPictureUrl, w, h > 0 ? h : w); }
};

// The values go into the XML as they are, unescaped. That lets a case pad them with spaces and
// line breaks, but they must not hold markup. Note that the link comes last among the arguments
// though it is written before the appID.
std::string ruleXml(const std::string& app, const std::string& appId, const std::string& link = kStoreLink) {
    return "<?xml version=\"1.0\"?>\n<promo><GAME><INTER>\n  <app>" + app + "</app>\n  <link>" + link +
           "</link>\n  <appID>" + appId + "</appID>\n</INTER></GAME></promo>\n";
}

// One engine on the real art, a fake network and the hand-driven clock, with the
// interstitial on the stage and every notification it sends written down.
struct Harness : game::testing::WebEngine<FakeWeb> {
    Harness() : WebEngine("interstitial_test") {
        // Added but not started, so a test can look at the state before start() or add listeners
        // of its own.
        promo = &engine->stage().add(std::make_unique<interstitialaAs>(*engine, kOwnId));
        for (const char* name : {"TRUE", "FALSE", "EXIT"})
            engine->stage().listen(name, [this](eng::Event& e) {
                notes.push_back(e.type);
                // The note is heard at the stage but must name the interstitial as its target.
                EXPECT_EQ(e.target, promo);
            }, &notes);
    }
    eng::DisplayObject& part(const char* name) const {
        auto* p = promo->childByName("mcInterstitial")->childByName(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // Null while no picture is on show, which the tests use as proof that nothing was put up.
    const eng::Bitmap* picture() const { return part("mc").child<eng::Bitmap>("picture"); }
    // Near the picture's top-left corner, clear of the waiting sign and the skip button.
    void tapPicture() {
        // Bounds taken against no object are in stage coordinates, the same ones the pointer uses.
        const eng::Rect box = part("mc").bounds(nullptr);
        tapAt({box.x + 40, box.y + 40});
    }
    void tapAt(eng::Point p) {
        engine->pointer().press(0, p);
        // Frames run between press and release, and again after it, so the tap is handled before
        // the caller checks anything.
        run(50);
        engine->pointer().release(0, p);
        run(20);
    }
    void pressExit() {
        const eng::Point c = part("bt_exit").bounds(nullptr).centre();
        engine->pointer().press(0, c);
        engine->pointer().release(0, c);
        run(20);
    }
    std::optional<std::string> opened() const { return engine->platform().opened(); }

    interstitialaAs* promo = nullptr;
    Notes notes;
};

TEST(Interstitial, AsksForTheRuleAndThePictureAndWaitsDimmed) {
    Harness h;
    EXPECT_TRUE(h.web->loads.empty());
    h.promo->start();
    // A second start() changes nothing: there are still two loads, not four.
    h.promo->start();
    ASSERT_EQ(h.web->loads.size(), 2u);
    ASSERT_NE(h.web->find(kRuleUrl), nullptr);
    EXPECT_EQ(h.web->find(kRuleUrl)->kind, eng::WebKind::Text);
    ASSERT_NE(h.web->find(kPictureUrl), nullptr);
    EXPECT_EQ(h.web->find(kPictureUrl)->kind, eng::WebKind::Picture);
    EXPECT_FALSE(h.part("btSkip").visible());
    EXPECT_TRUE(h.part("fer_wait").visible());
    EXPECT_LT(h.part("bt_exit").alpha(), 1.0);
    // Stays short of the five-second limit, so waiting alone must not have sent a note yet.
    h.run(4900);
    EXPECT_TRUE(h.notes.empty());
}

// What the server says and when, against the one notification that must follow.
TEST(Interstitial, EachAnswerEndsInOneNotification) {
    // The switch is 1, but the elements nest ten deep, from promo down to f.
    std::string deep = "<promo><GAME><INTER><app>1</app><link><a><b><c><d><e><f>x</f></e></d></c></b></a></link></INTER></GAME></promo>";
    std::string huge = ruleXml("1", kOtherId);
    // 70 × 1024 spaces inside an XML comment make the text too long. The rest is the rule that
    // would otherwise lead to TRUE, so the size alone decides.
    huge.insert(huge.find("<promo>"), "<!--" + std::string(70 * 1024, ' ') + "-->");
    enum class Pic { Fine, Fails, TooWide, TooTall, Never };
    struct Case {
        const char* what;
        std::optional<std::string> rule;  // nothing: the load fails
        Pic picture;
        bool pictureFirst;
        const char* expect;
        double atMs;  // when the note is sent at the latest
    };
    // The rule that lets a promotion through; cases that use it turn on the picture alone.
    const std::string on = ruleXml("1", kOtherId);
    // Both answers are in by about 1000 ms, so a decision is due by 1100. The case whose picture
    // never comes has to wait for the five-second limit instead. Cases run with the picture first
    // check that the order of arrival does not change the outcome.
    const std::vector<Case> cases = {
        {"switched on, another game", on, Pic::Fine, false, "TRUE", 1100},
        {"picture before the rule still waits for it", on, Pic::Fine, true, "TRUE", 1100},
        {"padded switch", ruleXml(" 1 \n", " " + kOtherId + " "), Pic::Fine, false, "TRUE", 1100},
        {"this game itself", ruleXml("1", kOwnId), Pic::Fine, false, "FALSE", 1100},
        {"this game itself, picture first", ruleXml("1", kOwnId), Pic::Fine, true, "FALSE", 1100},
        {"switched off", ruleXml("0", kOtherId), Pic::Fine, false, "FALSE", 1100},
        {"switched off, picture first", ruleXml("0", kOtherId), Pic::Fine, true, "FALSE", 1100},
        {"switch not 1", ruleXml("yes", kOtherId), Pic::Fine, false, "FALSE", 1100},
        {"no rule", std::string("<promo><GAME/></promo>"), Pic::Fine, false, "FALSE", 1100},
        {"rule failed", std::nullopt, Pic::Fine, true, "FALSE", 1100},
        {"rule not xml", std::string("{\"app\": 1}"), Pic::Fine, false, "FALSE", 1100},
        {"rule cut short", std::string("<promo><GAME><INTER><app>1</app>"), Pic::Fine, false, "FALSE", 1100},
        {"rule too deep", deep, Pic::Fine, false, "FALSE", 1100},
        {"rule over the size cap", huge, Pic::Fine, false, "FALSE", 1100},
        {"picture failed", on, Pic::Fails, false, "FALSE", 1100},
        {"picture too wide", on, Pic::TooWide, false, "FALSE", 1100},
        {"picture too tall", on, Pic::TooTall, true, "FALSE", 1100},
        {"picture never comes", on, Pic::Never, false, "FALSE", 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case, as an interstitial decides once.
        Harness h;
        h.promo->start();
        const auto sendRule = [&] {
            if (c.rule)
                h.web->answerText(*c.rule);
            else
                h.web->failLoad(kRuleUrl);
        };
        const auto sendPicture = [&] {
            switch (c.picture) {
                case Pic::Fine: h.web->answerPicture(640, 360); break;
                case Pic::Fails: h.web->failLoad(kPictureUrl); break;
                // One pixel over the limit on a single side, with the other side small, so each
                // side is checked by itself.
                case Pic::TooWide: h.web->answerPicture(interstitialaAs::kMaxPictureSide + 1, 16); break;
                case Pic::TooTall: h.web->answerPicture(16, interstitialaAs::kMaxPictureSide + 1); break;
                case Pic::Never: break;
            }
        };
        h.run(500);
        if (c.pictureFirst)
            sendPicture();
        else
            sendRule();
        h.run(500);
        // Checked for a good picture alone: one that is too large may settle the matter as FALSE
        // before the rule arrives.
        if (c.pictureFirst && c.picture == Pic::Fine) {
            EXPECT_TRUE(h.notes.empty()) << "decided before the rule came";
        }
        if (c.pictureFirst)
            sendRule();
        else
            sendPicture();
        // 1000 ms have already been run in two halves, so a limit of 1100 leaves 100 and one of
        // 5000 leaves 4000, plus 20 for the last frame.
        h.run(c.atMs - 1000 + 20);
        EXPECT_EQ(h.notes, Notes{c.expect});
        // Carries on past the five-second limit, where a timer left running would send a second
        // note.
        h.run(6000);
        EXPECT_EQ(h.notes, Notes{c.expect});
        EXPECT_EQ(h.promo->outcome(), std::string(c.expect) == "TRUE" ? Outcome::Shown : Outcome::Failed);
        EXPECT_EQ(h.picture() != nullptr, std::string(c.expect) == "TRUE");
    }
}

TEST(Interstitial, SilenceEndsInFalseAtFiveSecondsAndLateAnswersAreIgnored) {
    struct Case {
        const char* what;
        bool ruleIn, pictureIn;
    };
    for (const auto& c : std::vector<Case>{{"nothing", false, false},
                                           {"only the rule", true, false},
                                           {"only the picture", false, true}}) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.promo->start();
        if (c.ruleIn) h.web->answerText(ruleXml("1", kOtherId));
        if (c.pictureIn) h.web->answerPicture(640, 360);
        // 4950 and then 100 more put the limit between the two checks: silent just before five
        // seconds, FALSE just after.
        h.run(4950);
        EXPECT_TRUE(h.notes.empty());
        h.run(100);
        EXPECT_EQ(h.notes, Notes{"FALSE"});
        // The fake loader clears done when it delivers an answer, so a load here was either
        // answered or cancelled; none is left open.
        for (const auto& l : h.web->loads) EXPECT_TRUE(l.cancelled || !l.done) << l.url;

        // The fake accepts an answer to a cancelled load but drops it on the next poll, so neither
        // a note nor a picture may come of it.
        if (!c.ruleIn) h.web->answerText(ruleXml("1", kOtherId));
        if (!c.pictureIn) h.web->answerPicture(640, 360);
        h.run(100);
        // After FALSE the interstitial is finished: closing sends no EXIT and a tap opens nothing.
        h.pressExit();
        h.tapPicture();
        EXPECT_EQ(h.notes, Notes{"FALSE"});
        EXPECT_EQ(h.picture(), nullptr);
        EXPECT_EQ(h.opened(), std::nullopt);
    }
}

TEST(Interstitial, AShownPromotionStaysUntilCloseAndItsPictureOpensTheStore) {
    Harness h;
    h.promo->start();
    h.web->answerText(ruleXml("1", kOtherId));
    h.run(100);
    // The rule and its link are already in, yet a tap has no effect before the picture is up.
    h.tapPicture();  // not shown yet: the holder is still empty
    EXPECT_EQ(h.opened(), std::nullopt);
    h.web->answerPicture(640, 360);
    h.run(20);
    ASSERT_EQ(h.notes, Notes{"TRUE"});
    EXPECT_TRUE(h.promo->verifyAppID(kOwnId));
    EXPECT_FALSE(h.promo->verifyAppID(kOtherId));

    const eng::Bitmap* picture = h.picture();
    ASSERT_NE(picture, nullptr);
    const eng::Rect holder = h.part("mc").bounds(nullptr);
    // A picture of 640 × 360 is fitted to exactly the holder's box, whatever its own size.
    EXPECT_EQ(picture->bounds(nullptr), holder);
    EXPECT_FALSE(h.part("fer_wait").visible());
    EXPECT_DOUBLE_EQ(h.part("bt_exit").alpha(), 1.0);
    EXPECT_FALSE(h.part("btSkip").visible());

    // Far past the five-second limit: once shown, the promotion is not closed by time.
    h.run(20000);
    EXPECT_EQ(h.notes, Notes{"TRUE"});
    h.tapPicture();
    EXPECT_EQ(h.opened(), kStoreLink);
    // Opening the store sends no note and does not close the promotion.
    EXPECT_EQ(h.notes, Notes{"TRUE"});

    h.pressExit();
    // The second press must not send a second EXIT.
    h.pressExit();
    EXPECT_EQ(h.notes, (Notes{"TRUE", "EXIT"}));
}

TEST(Interstitial, LinksThatAreNotHttpsStorePagesAreNotOpened) {
    // A plain http address, another host, a host that merely begins with the store's name, a user
    // name before the host and a scheme that is not a web page.
    for (const std::string link : {"http://play.google.com/store/apps/details?id=plain",
                                   "https://evil.example/store/apps/details?id=x",
                                   "https://play.google.com.evil.example/store",
                                   "https://someone@play.google.com/store", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(link);
        Harness h;
        h.promo->start();
        h.web->answerText(ruleXml("1", kOtherId, link));
        h.web->answerPicture(640, 360);
        h.run(20);
        // The link has no say in whether the promotion is shown; it is judged when the picture is
        // tapped.
        ASSERT_EQ(h.notes, Notes{"TRUE"});
        h.tapPicture();
        EXPECT_EQ(h.opened(), std::nullopt);
    }
}

// Closed while it still waits: the host removes it on EXIT, and nothing may follow.
TEST(Interstitial, ClosingWhileWaitingEndsIt) {
    Harness h;
    h.promo->start();
    h.run(1000);
    h.pressExit();
    EXPECT_EQ(h.notes, Notes{"EXIT"});
    // Both answers come after the close and would have led to TRUE had it still been waiting.
    h.web->answerText(ruleXml("1", kOtherId));
    h.web->answerPicture(640, 360);
    // Long enough to pass the five-second limit, so neither the answers nor the timeout may add a
    // note after EXIT.
    h.run(6000);
    h.pressExit();
    EXPECT_EQ(h.notes, Notes{"EXIT"});
    EXPECT_EQ(h.picture(), nullptr);
}

// As the lobby will hold it: removed on FALSE, the loads it left behind never call back.
TEST(Interstitial, RemovedOnFalseLeavesNothingBehind) {
    Harness h;
    // Removes the interstitial from inside the dispatch of its own note. From then on h.promo
    // points to a freed object, so the test goes on with life instead.
    h.engine->stage().listen("FALSE", [&](eng::Event&) { h.engine->stage().removeAndDispose(*h.promo); }, &h);
    // Taken before start(), while the object is sure to exist; it expires when the object is
    // freed.
    const auto life = h.promo->lifetime();
    h.promo->start();
    h.web->answerText(ruleXml("0", kOtherId));
    h.run(20);
    EXPECT_EQ(h.notes, Notes{"FALSE"});
    EXPECT_TRUE(life.expired());
    // The rule alone settled it while the picture was still loading. That load must be cancelled,
    // as its callback would otherwise reach an object that is gone.
    EXPECT_TRUE(h.web->find(kPictureUrl)->cancelled);
    h.web->answerPicture(640, 360);
    h.run(6000);
    EXPECT_EQ(h.notes, Notes{"FALSE"});
}

TEST(PromoExitRule, ReadsTheRuleUnderAnyRoot) {
    // The root's name, a stranger beside GAME and the order of the three fields make no
    // difference, and white space around the values is trimmed: "\n x.y \n" is read as "x.y".
    const auto rule = game::parsePromoExit(
        "<anything><other/><GAME><INTER><appID>\n x.y \n</appID><link> https://a.example/b </link>"
        "<app>1</app></INTER></GAME></anything>");
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->show);
    EXPECT_EQ(rule->link, "https://a.example/b");
    EXPECT_EQ(rule->appID, "x.y");

    // A missing app element still gives a rule, but one that is switched off. Text that holds no
    // document gives no rule at all.
    const auto noApp = game::parsePromoExit("<r><GAME><INTER><link>l</link></INTER></GAME></r>");
    ASSERT_TRUE(noApp);
    EXPECT_FALSE(noApp->show);
    EXPECT_FALSE(game::parsePromoExit(""));
}

}  // namespace
