#include "engine/app/script/NodeQuery.hpp"

#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/library/Clip.hpp"

namespace eng::script {

namespace {
// Compares addresses, so an element whose topmost ancestor is another object counts as off stage
// even if its own flags say it is shown.
bool onStage(const DisplayObject& node, const Stage& stage) { return &node.root() == &stage; }

// The element's own switch comes first, then the children switch of each ancestor up to the root;
// one that is off settles the answer.
bool touchable(const DisplayObject& node) {
    if (!node.touchEnabled()) return false;
    for (const DisplayObject* p = node.parent(); p != nullptr; p = p->parent())
        if (!p->childrenTouchEnabled()) return false;
    return true;
}
}  // namespace

Point stageCentre(const DisplayObject& node) { return node.bounds(nullptr).centre(); }

std::optional<nlohmann::json> nodeProperty(const DisplayObject* node, NodeProp prop,
                                           const Stage& stage) {
    if (prop == NodeProp::Exists) return node != nullptr;
    if (node == nullptr) return std::nullopt;
    const auto* clip = dynamic_cast<const Clip*>(node);
    switch (prop) {
        case NodeProp::Exists: return true;
        case NodeProp::Visible: return node->visible();
        case NodeProp::Shown: return node->shownInTree() && onStage(*node, stage);
        case NodeProp::Alpha: return node->alpha();
        case NodeProp::State: return node->visualState();
        case NodeProp::X: return node->x();
        case NodeProp::Y: return node->y();
        case NodeProp::ScaleX: return node->scaleX();
        case NodeProp::ScaleY: return node->scaleY();
        case NodeProp::Rotation: return node->rotation();
        case NodeProp::Text:
            if (const auto* tf = dynamic_cast<const TextField*>(node)) return tf->text();
            return std::nullopt;
        case NodeProp::Touchable: return touchable(*node);
        case NodeProp::StageX: return node->localToGlobal({0, 0}).x;
        case NodeProp::StageY: return node->localToGlobal({0, 0}).y;
        case NodeProp::Playing: return clip != nullptr && clip->isPlaying();
        case NodeProp::Children: return node->numChildren();
        // What a person sees of it on the stage: hidden children are left out.
        case NodeProp::Left: return node->shownBounds(nullptr).x;
        case NodeProp::Top: return node->shownBounds(nullptr).y;
        case NodeProp::Right: return node->shownBounds(nullptr).right();
        case NodeProp::Bottom: return node->shownBounds(nullptr).bottom();
    }
    return std::nullopt;
}

nlohmann::json dumpTree(const DisplayObject& node) {
    nlohmann::json j;
    j["name"] = node.name();
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        j["symbol"] = clip->symbol();
        j["state"] = clip->currentFrame();
        if (clip->totalFrames() > 1) j["states"] = clip->totalFrames();
        if (clip->isPlaying()) j["playing"] = true;
    }
    if (const auto* tf = dynamic_cast<const TextField*>(&node)) j["text"] = tf->text();
    j["x"] = node.x();
    j["y"] = node.y();
    // Default values are left out to keep dumps short: no scaleX means 1, no visible means true.
    if (node.scaleX() != 1) j["scaleX"] = node.scaleX();
    if (node.scaleY() != 1) j["scaleY"] = node.scaleY();
    if (node.rotation() != 0) j["rotation"] = node.rotation();
    if (node.alpha() != 1) j["alpha"] = node.alpha();
    if (!node.visible()) j["visible"] = false;
    if (node.numChildren() > 0) {
        auto& kids = j["children"] = nlohmann::json::array();
        // Children are listed in childAt order, so the entry at position 2 is the one a PATH picks
        // with `#2`.
        for (std::size_t i = 0; i < node.numChildren(); ++i) kids.push_back(dumpTree(*node.childAt(i)));
    }
    return j;
}

}  // namespace eng::script
