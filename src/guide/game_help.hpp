#pragma once

#include "guide/popup_frame.hpp"

#include <memory>

namespace velmora {

class Game;

/// The happy guide with a close button and nothing else; every farm and battle keeps one to close.
class GameHelp {
public:
    explicit GameHelp(Game& game) : game_(game) {}

    void createScreen();
    void destroy();
    bool isCreated() const { return frame_ != nullptr; }

private:
    Game& game_;
    std::unique_ptr<PopupFrame> frame_;
};

} // namespace velmora
