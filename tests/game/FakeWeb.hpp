#pragma once
// A web loader for tests: it answers only when the test says so, on the next poll, to the
// latest load of an address.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebLoader.hpp"

namespace game::testing {

class FakeWeb : public eng::WebLoader {
public:
    // A careless loader may still answer a cancelled load: a test of a module's own guard
    // against late answers turns this on. Real loaders never do.
    explicit FakeWeb(bool answersCancelled = false) : answersCancelled_(answersCancelled) {}

    struct Load {
        std::string url;
        eng::WebKind kind;
        Done done;
        bool cancelled = false;
    };

    eng::RequestId load(const std::string& url, eng::WebKind kind, Done done) override {
        loads.push_back({url, kind, std::move(done)});
        return {loads.size()};
    }
    void cancel(eng::RequestId r) override {
        if (r.value >= 1 && r.value <= loads.size()) loads[r.value - 1].cancelled = true;
    }
    void poll() override {
        auto due = std::move(queued_);
        queued_.clear();
        for (auto& [index, result] : due)
            if (loads[index].done && (answersCancelled_ || !loads[index].cancelled))
                std::exchange(loads[index].done, nullptr)(std::move(result));
    }
    [[nodiscard]] std::size_t pending() const override { return 0; }

    void answer(const std::string& url, eng::WebResult result) {
        for (std::size_t i = loads.size(); i-- > 0;)
            if (loads[i].url == url) {
                queued_.emplace_back(i, std::move(result));
                return;
            }
        ADD_FAILURE() << "no load of " << url;
    }
    void answerText(const std::string& url, std::string text) {
        eng::WebResult r;
        r.ok = true;
        r.text = std::move(text);
        answer(url, std::move(r));
    }
    // A plain white picture.
    void answerPicture(const std::string& url, int w, int h) {
        eng::WebResult r;
        r.ok = true;
        r.picture = eng::Image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255)};
        answer(url, std::move(r));
    }
    void failLoad(const std::string& url) { answer(url, eng::WebResult{}); }

    [[nodiscard]] std::size_t countOf(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& l : loads) n += l.url == url ? 1 : 0;
        return n;
    }
    [[nodiscard]] const Load* find(const std::string& url) const {
        for (const auto& l : loads)
            if (l.url == url) return &l;
        return nullptr;
    }

    std::vector<Load> loads;

private:
    bool answersCancelled_;
    std::vector<std::pair<std::size_t, eng::WebResult>> queued_;
};

}  // namespace game::testing

#include <filesystem>
#include <memory>

#include <stdlib.h>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"

namespace game::testing {

// One engine on the real art, the given fake network and a hand-driven clock, in a data
// folder of its own that goes with it.
template <class Web>
struct WebEngine {
    explicit WebEngine(const char* folderName) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(folderName) + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) dataDir = pattern;
        eng::Engine::Services services;
        services.sound = std::make_unique<eng::HeadlessSoundService>(BOUTIQUE_ASSET_DIR);
        auto fake = std::make_unique<Web>();
        web = fake.get();
        services.web = std::move(fake);
        engine = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, dataDir, std::move(services), 1);
    }
    ~WebEngine() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    WebEngine(const WebEngine&) = delete;
    WebEngine& operator=(const WebEngine&) = delete;

    void run(double ms) {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) engine->step(eng::Stage::kFrameMs);
    }

    std::filesystem::path dataDir;
    Web* web = nullptr;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace game::testing
