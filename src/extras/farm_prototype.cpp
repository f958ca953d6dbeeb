/*
 * Builds the early farm and runs its loop of sowing, ripening and harvest. The map lies in one
 * group that a drag moves, the meter in a second that stays put. A tap on a field opens the popup
 * that suits its state, and the popup's callbacks then test the dragged icon or sickle against the
 * fields, sowing or harvesting those it touches; harvested points go on to the meter. One finger
 * at a time owns the pan, and an open popup takes precedence over it.
 */
#include "extras/farm_prototype.hpp"

#include "extras/prototype_crops.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::extras {

namespace {

/// Where the apple trees of one corner may stand, both bounds included.
struct TreeCorner {
    int left, right, top, bottom;
};

constexpr std::array treeCorners{
    TreeCorner{1, 200, 1, 200},
    TreeCorner{600, 1024, 1, 200},
    TreeCorner{1, 200, 350, 768},
    TreeCorner{700, 1024, 550, 768},
};
constexpr int treesPerCorner = 4;
constexpr float groundTile = 128;
constexpr int groundColumns = 8;
constexpr int groundRows = 6;

} // namespace

FarmPrototype::FarmPrototype(const SceneContext& context)
    : Scene(context), shabariScreen_(context.game), cropScreen_(context.game),
      timers_(context.game.engine().scheduler())
{
    Group& group = context.group;
    scrollGroup_ = group.add<Group>();
    frontGroup_ = group.add<Group>();
    layGround();
    makeFields();
    plantTrees();
    timers_.after(startingCropDelay, [this] { sowStartingCrop(); });
    meter_ = std::make_unique<EnergyMeter>(context.game, *frontGroup_);
    scrollGroup_->onTouch([this](const TouchEvent& event) { return panned(event); });
    // The early farm has none of the farm's buttons, so the guide points at nothing.
    shabariScreen_.createScreen(FarmButtons{});
}

FarmPrototype::~FarmPrototype()
{
    destroy();
}

void FarmPrototype::destroy()
{
    game().engine().input().setMultitouch(false);
    cropScreen_.destroy();
    // The crop timer captures `this`, so it must not fire once the scene is gone.
    timers_.cancelAll();
}

void FarmPrototype::layGround()
{
    // Tiles are placed by their centres, hence the 64: eight by six of them cover 1024 by 768
    // units from the group's origin, the area that `panned` keeps on screen.
    for (int row = 0; row < groundRows; ++row)
        for (int column = 0; column < groundColumns; ++column)
            scrollGroup_->add<Image>("assets/bgTile.png", groundTile, groundTile)
                ->setPosition(64 + groundTile * column, 64 + groundTile * row);
}

void FarmPrototype::makeFields()
{
    for (int i = 1; i <= patchSize; ++i)
        for (int j = 1; j <= patchSize; ++j) {
            const Point iso = Utility::twoDToIso({blockSize * j, blockSize * i});
            auto field = std::make_unique<PrototypeField>(game(), *scrollGroup_, patchOrigin + iso);
            // The handlers keep this reference; it stays good when `fields_` grows because the
            // vector moves only the owning pointers, not the fields.
            PrototypeField& made = *field;
            Handle<Image> picture = made.field();
            picture->onTap([this, &made](const TapEvent&) { return fieldTapped(made); });
            // A drag that begins on a field stays on it, so it never moves the map.
            picture->onTouch([this, picture](const TouchEvent& event) {
                if (event.phase == Phase::Began)
                    game().engine().input().setFocus(picture.get(), event.id);
                return true;
            });
            fields_.push_back(std::move(field));
        }
}

void FarmPrototype::plantTrees()
{
    Random& random = game().random();
    for (const TreeCorner& corner : treeCorners)
        for (int n = 0; n < treesPerCorner; ++n)
            game()
                .utility()
                .uiImage(*scrollGroup_, "tree/appletree")
                ->setPosition(static_cast<float>(random.between(corner.left, corner.right)),
                              static_cast<float>(random.between(corner.top, corner.bottom)));
}

void FarmPrototype::sowStartingCrop()
{
    for (auto& field : fields_) {
        field->sow(PrototypeCrops::sugarCane(), PrototypeCrops::startingGrowTime,
                   PrototypeCrops::startingPoints);
        // Marking it ripe at once skips the growing time just given, so the farm opens with a
        // harvest to cut.
        field->markRipe();
    }
}

bool FarmPrototype::fieldTapped(PrototypeField& field)
{
    if (field.isHarvesting())
        return true;
    // Ripe is tested before growing, so a field that is both active and ready gets the sickle. An
    // empty field that is still active matches no case, and the tap is merely used up.
    if (!field.isActive() && !field.isFilled())
        cropScreen_.createScreen(field, [this](const DisplayObject& icon, const farm::CropKind& crop) {
            cropCallBack(icon, crop);
        });
    else if (field.isFilled() && field.isReadyToCrop())
        cropScreen_.useSickieToCrop(field, [this](const DisplayObject& sickle) { sickieCallBack(sickle); });
    else if (field.isActive() && field.isFilled())
        cropScreen_.showGrowingLife(field);
    return true;
}

void FarmPrototype::cropCallBack(const DisplayObject& icon, const farm::CropKind& crop)
{
    // One drag sows every empty field it crosses.
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        PrototypeField& field = **it;
        // A filled field is passed over, so a crop already growing there is not replaced by the
        // one being dragged.
        if (!field.isFilled() && Utility::hasCollided(&icon, field.field().get()))
            field.sow(crop, std::chrono::duration_cast<std::chrono::seconds>(crop.growTime), crop.points);
    }
}

void FarmPrototype::sickieCallBack(const DisplayObject& sickle)
{
    // Taken in screen coordinates, which hold however far the map has been panned.
    const Point star = meter_->star()->toScreen({0, 0});
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        PrototypeField& field = **it;
        if (field.isFilled() && field.isReadyToCrop() && Utility::hasCollided(&sickle, field.field().get()))
            field.harvestTheField(star, [this](int points) { meter_->updateEnergyMeter(points); });
    }
}

bool FarmPrototype::panned(const TouchEvent& event)
{
    InputRouter& input = game().engine().input();
    // A touch that closes a popup does only that, to its end; the next touch moves the map.
    if (cropScreen_.isCreated()) {
        cropScreen_.destroy();
        // With no pan owner, the later moves of this touch are stopped by the id test below and
        // leave the map still.
        panTouch_.reset();
        return true;
    }
    if (event.phase == Phase::Began) {
        input.setFocus(scrollGroup_.get(), event.id);
        panTouch_ = event.id;
        // Keeps the grabbed point under the finger: a touch at 300 on a map at -50 stores 350, and
        // a move to 320 puts the map at -30.
        grabOffset_ = event.position - scrollGroup_->position();
        return true;
    }
    if (panTouch_ != event.id)
        return true;
    if (event.phase == Phase::Moved) {
        // The meadow bounds the map: trees at its edges reach past it, and would show the void beyond.
        const float scale = scrollGroup_->xScale;
        Point to = event.position - grabOffset_;
        to.x = std::min(to.x, 0.0f);
        // On a screen 960 wide at scale 1 the map may go left to 960 - 1024 = -64, where its right
        // edge meets the screen's.
        to.x = std::max(to.x, ScreenMetrics::pixelWidth - groundColumns * groundTile * scale);
        to.y = std::max(to.y, ScreenMetrics::pixelHeight - groundRows * groundTile * scale);
        to.y = std::min(to.y, 0.0f);
        scrollGroup_->setPosition(to.x, to.y);
        return true;
    }
    // Ended and cancelled touches both come here and free the pan for the next finger.
    input.setFocus(nullptr, event.id);
    panTouch_.reset();
    return true;
}

} // namespace velmora::extras
