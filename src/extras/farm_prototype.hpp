#pragma once

#include "engine/timers.hpp"
#include "extras/energy_meter.hpp"
#include "extras/prototype_crop_popup.hpp"
#include "extras/prototype_field.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/scene.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::extras {

/// An early, self-contained form of the farm: a patch of 4 by 4 fields on a meadow with apple trees,
/// sown from the seed picker, cut with the sickle and feeding an energy meter. It keeps everything
/// in memory and saves nothing.
class FarmPrototype : public Scene {
public:
    static constexpr const char* sceneName = "scripts.gameplay";
    static constexpr int patchSize = 4;
    static constexpr float blockSize = 70;
    static constexpr Point patchOrigin{480, 180};
    static constexpr Millis startingCropDelay{33};

    explicit FarmPrototype(const SceneContext& context);
    ~FarmPrototype() override;

    /// The early farm's teardown: nothing of its own calls it.
    void destroy();

    Handle<Group> scrollGroup() const { return scrollGroup_; }
    const std::vector<std::unique_ptr<PrototypeField>>& fields() const { return fields_; }
    PrototypeCropPopup& cropScreen() { return cropScreen_; }
    EnergyMeter& meter() { return *meter_; }
    ShabariScreen& guide() { return shabariScreen_; }

private:
    void layGround();
    void makeFields();
    void plantTrees();
    void sowStartingCrop();
    bool fieldTapped(PrototypeField& field);
    void cropCallBack(const DisplayObject& icon, const farm::CropKind& crop);
    void sickieCallBack(const DisplayObject& sickle);
    bool panned(const TouchEvent& event);

    Handle<Group> scrollGroup_;
    Handle<Group> frontGroup_;
    std::unique_ptr<EnergyMeter> meter_;
    std::vector<std::unique_ptr<PrototypeField>> fields_;
    ShabariScreen shabariScreen_;
    PrototypeCropPopup cropScreen_;
    std::optional<int> panTouch_;
    Point grabOffset_;
    Timers timers_;
};

} // namespace velmora::extras
