#pragma once
#include "engine/display/DisplayObject.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

// The lobby controller. It is built on Play and after every station level; building it
// completes the save record with its defaults before anything reads it.
class DressupGame : public eng::DisplayObject {
public:
    DressupGame(eng::Engine& engine, VarClass& vars);

private:
    eng::Engine& engine_;
    VarClass& vars_;
};

}  // namespace game
