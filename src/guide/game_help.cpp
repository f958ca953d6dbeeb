/*
 * Shows the happy guide with a close button, one popup at a time, since an open frame makes
 * `createScreen` return early.
 */
#include "guide/game_help.hpp"

#include "guide/guide_pictures.hpp"
#include "shell/game.hpp"

namespace velmora {

namespace {

constexpr float coverAlpha = 0.2f;

} // namespace

void GameHelp::createScreen()
{
    if (frame_)
        return;
    frame_ = std::make_unique<PopupFrame>(game_.engine(), coverAlpha);
    frame_->addPicture(std::string{guidePictures::happy});
    auto& settings = game_.db().settings();
    // Only an unset farm level becomes 1; a stored one stays.
    if (!settings.isSet(save::ValueFile::Level))
        settings.setFarmLevel(1);
    frame_->addCloseButton([this] { destroy(); });
    frame_->place();
}

void GameHelp::destroy()
{
    frame_.reset();
}

} // namespace velmora
