#pragma once
// The Jewelry station's level: the customer names a jewel type (shown, never graded); the
// player picks a type, then builds the jewel from a model and an accessory or a decoration.
#include "game/specialized/levels/levelJewelryRules.hpp"
#include "game/specialized/levels/stationLevel.hpp"

namespace game {

class levelJewelry : public stationLevel {
public:
    levelJewelry(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client);

    [[nodiscard]] int catAles() const { return _catAles; }
    [[nodiscard]] int part() const { return _part; }
    [[nodiscard]] const jewelry::Parts& parts() const { return parts_; }

protected:
    void startPlay() override;
    void dissolvedIn() override;
    void armOwnControls(std::vector<eng::ListenerToken>& tokens) override;
    [[nodiscard]] int itemCount(int part) const override;
    [[nodiscard]] ListEntries listEntries(int part) const override;
    [[nodiscard]] std::string listSymbol(int part) const override;
    [[nodiscard]] eng::Clip* itemClip(int part) const override;
    [[nodiscard]] bool showsItem(int part, int item) const override;
    [[nodiscard]] eng::DisplayObject* placeSparkle(int part, eng::Clip& effect) override;
    void applyOutfitRules(int part, int item) override;
    void finishOutfit() override;

private:
    // The type panel: after the dialog, and again from play, where all that was set goes.
    void typeSelection();
    void chooseType(int type);
    void choosePart(int part);
    [[nodiscard]] eng::Clip* jewel() const;
    [[nodiscard]] eng::Clip* partClip(int part) const;
    [[nodiscard]] eng::Clip* partButton(int part) const;

    int _catAles = 0;  // the wish
    int _part = jewelry::TypeB;
    jewelry::Parts parts_;
    std::vector<eng::ListenerToken> selectTokens_;
};

// The outfit record `_arrElemJewelry` on the share pop-up's jewel: a part not worn is hidden.
void showJewelryOutfit(eng::Clip& pop, const VarClass& vars, int client);

}  // namespace game
