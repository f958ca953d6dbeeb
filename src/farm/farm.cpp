#include "farm/farm.hpp"

#include "farm/land/trees.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/axe_popup.hpp"
#include "farm/popups/growth_meter.hpp"
#include "farm/popups/seed_picker.hpp"
#include "farm/popups/sickle.hpp"
#include "farm/produce/crop_fields.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

Farm::Farm(Game& game, const FarmLayers& layers, ShabariScreen& guide, std::function<void()> leaveFarm)
    : context_(game, layers.scene, layers.map, layers.popups),
      fieldPopups_(layers.popups, game.engine().scheduler()),
      panner_(
          layers.map, game.engine().input(),
          {.isOpen = [this] { return fieldPopups_.isOpen(); }, .close = [this] { fieldPopups_.close(); }}),
      meter_(context_, layers.hud, guide, std::move(leaveFarm)), timers_(game.engine().scheduler())
{
    context_.setPointsSink(&meter_);
    context_.setHelp([&guide](std::string_view topic, bool always) {
        guide.createHelpScreen(topic, always ? ShabariScreen::Test::Bypass : ShabariScreen::Test::Check);
    });
    context_.setMapTapGuard([this] { return panner_.pressClosedPopup(); });

    fields_ = std::make_unique<CropFields>(context_, [this](CropField& field) { onFieldTap(field); });
    trees_ = std::make_unique<Trees>(context_, [this](MapBlock& block, Point at) { onTreeTap(block, at); });

    land_ = std::make_unique<FarmLand>(layers.map, game.db().farmMap().blocks(),
                                       [this](MapBlock& block) { onBlockTap(block); });
    context_.setLand(land_.get());
    for (auto& block : land_->blocks())
        place(block);
}

Farm::~Farm() = default;

void Farm::place(MapBlock& block)
{
    using save::BlockType;
    switch (block.type) {
    case BlockType::Field:
        fields_->placeSaved(block);
        break;
    case BlockType::Tree:
        trees_->place(block);
        break;
    default:
        break;
    }
}

void Farm::onBlockTap(MapBlock& block)
{
    if (context_.mapTapSwallowed())
        return;
    if (fieldPopups_.isOpen()) {
        fieldPopups_.close();
        return;
    }
    (void)block;
}

void Farm::onFieldTap(CropField& field)
{
    const Point at = context_.screenPoint(field.image().position());
    if (field.empty()) {
        fieldPopups_.open<SeedPicker>(context_, at, *fields_);
    } else if (field.growing()) {
        fieldPopups_.open<GrowthMeter>(context_, at, field);
    } else if (field.ripe() && !fieldPopups_.isOpen()) {
        fieldPopups_.open<Sickle>(context_, at,
                                  [this](const DisplayObject& sickle) { fields_->harvestUnder(sickle); });
    }
}

void Farm::onTreeTap(MapBlock& block, Point at)
{
    if (context_.store().count(axeRow) <= 0) {
        context_.alert(std::string{AxePopup::noAxe});
        return;
    }
    if (fieldPopups_.isOpen())
        return;
    const int blockNo = block.blockNo;
    fieldPopups_.open<AxePopup>(at, [this, blockNo] { trees_->fell(blockNo); });
}

} // namespace velmora::farm
