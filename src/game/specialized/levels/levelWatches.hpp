#pragma once
// The Watches station's level: no wish and no grading; the player builds a watch from four
// parts, starting with its frame.
#include "game/specialized/levels/levelWatchesRules.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace game {

class levelWatches : public stationLevel {
public:
    levelWatches(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client);

    [[nodiscard]] const watches::Parts& parts() const { return parts_; }

protected:
    void startPlay() override;
    void armOwnControls(std::vector<eng::ListenerToken>& tokens) override;
    [[nodiscard]] int itemCount(int part) const override;
    [[nodiscard]] std::string listSymbol(int part) const override;
    [[nodiscard]] eng::Clip* itemClip(int part) const override;
    [[nodiscard]] eng::DisplayObject* placeSparkle(int part, eng::Clip& effect) override;
    void applyOutfitRules(int part, int item) override;
    void finishOutfit() override;
    void hideOutfitView() override;

private:
    void choosePart(int part);
    [[nodiscard]] eng::Clip* watch() const;
    [[nodiscard]] eng::Clip* partButton(int part) const;

    watches::Parts parts_;
};

// The outfit record `_arrElemWatches` on the share pop-up's watch.
void showWatchesOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
