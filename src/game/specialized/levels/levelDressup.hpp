#pragma once
// The Dressup station's level: the customer wishes for one of ten themes and the player dresses
// the model from seven categories; the outfit is graded by how many categories fit the theme.
#include "game/specialized/levels/levelDressupRules.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace game {

class levelDressup : public stationLevel {
public:
    static constexpr int kBonusThreshold = 30;

    // `client` is the customer's look (1-5).
    levelDressup(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client);

    [[nodiscard]] int tema() const { return _tema; }
    [[nodiscard]] const dressup::Outfit& outfit() const { return outfit_; }

protected:
    void startPlay() override;
    void armOwnControls(std::vector<eng::ListenerToken>& tokens) override;
    [[nodiscard]] int itemCount(int category) const override;
    [[nodiscard]] std::string listSymbol(int category) const override;
    [[nodiscard]] eng::Clip* itemClip(int category) const override;
    [[nodiscard]] eng::DisplayObject* placeSparkle(int category, eng::Clip& effect) override;
    void applyOutfitRules(int category, int item) override;
    void finishOutfit() override;
    void leavePlayView() override;
    void prepareFinalView() override;
    void arrangeFinalView() override;
    void hideOutfitView() override;

private:
    void chooseCategory(int category);
    [[nodiscard]] eng::Clip* pers() const;
    [[nodiscard]] eng::Clip* categoryButton(int category) const;

    int _tema = 0;
    bool firstChoice_ = true;
    dressup::Outfit outfit_;
    eng::TaskToken slide_;
    eng::TaskToken panelOut_;
    std::vector<eng::TaskToken> rowTweens_;
};

// The outfit record `_arrElemDressup` on the share pop-up's model, the customer's look on it.
void showDressupOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
