#pragma once
// The Shoes station's level: the customer wishes for one of ten themes; the player picks a
// shoe type and form on a selection panel, then a design for each of the shoe's three parts.
// The first note says whether type and form fit the theme; the designs never count.
#include "game/specialized/levels/levelShoesRules.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace game {

class levelShoes : public stationLevel {
public:
    // `client` is the customer's look (1-5).
    levelShoes(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client);

    [[nodiscard]] int tema() const { return _tema; }
    [[nodiscard]] const shoes::Panel& panel() const { return panel_; }
    [[nodiscard]] const shoes::Parts& parts() const { return parts_; }

protected:
    void startPlay() override;
    void armOwnControls(std::vector<eng::ListenerToken>& tokens) override;
    [[nodiscard]] int itemCount(int part) const override;
    [[nodiscard]] ListEntries listEntries(int part) const override;
    [[nodiscard]] std::string listSymbol(int part) const override;
    [[nodiscard]] eng::Clip* itemClip(int part) const override;
    [[nodiscard]] eng::DisplayObject* placeSparkle(int part, eng::Clip& effect) override;
    void applyOutfitRules(int part, int item) override;
    void finishOutfit() override;
    void prepareFinalView() override;
    void arrangeFinalView() override;

private:
    // The selection panel, shown after the dialog and again from play.
    void showPanel();
    void armPanel();
    void chooseType(int type);
    void chooseForm(int form);
    void panelBack();
    // Back to the panel from play: play stops until a form is confirmed again.
    void reopenPanel();
    // The play view, afresh: no part set yet.
    void startPlayView();
    void choosePart(int part);
    [[nodiscard]] eng::Clip* select() const;
    [[nodiscard]] eng::Clip* shoe() const;
    [[nodiscard]] eng::Clip* form() const;
    [[nodiscard]] eng::Clip* partButton(int part) const;

    int _tema = 0;
    shoes::Panel panel_;
    shoes::Parts parts_;
    std::vector<eng::ListenerToken> panelTokens_;
};

// The outfit record `_arrElemShoes` on the share pop-up's shoe.
void showShoesOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
