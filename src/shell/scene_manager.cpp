/*
 * Runs a change of scene from request to clean-up and passes system events to the scene.
 * changeScene marks the manager busy, startChange builds the incoming scene in the next view and
 * starts an effect, and fxEnded, called when the effect is over, destroys the old scene and moves
 * the new one into the current view. Until then both scenes exist. loaded_ is a plain pointer to a
 * scene owned elsewhere, and it turns to the incoming scene before the effect begins.
 */
#include "shell/scene_manager.hpp"

#include "shell/game.hpp"
#include "shell/scene_error.hpp"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace velmora {

namespace {
constexpr float W = ScreenMetrics::pixelWidth;
constexpr float H = ScreenMetrics::pixelHeight;
} // namespace

SceneManager::SceneManager(Game& game, const SceneTable& scenes, Group& root)
    : game_(game), scenes_(scenes), engine_(game.engine()), timers_(engine_.scheduler()),
      transitions_(engine_.transitionRunner()), root_(root.add<Group>())
{
    // Later groups lie in front of earlier ones, so the touch cover is above the scenes and the
    // popup, and the effects are above the cover.
    currView_ = root_->add<Group>();
    prevView_ = root_->add<Group>();
    prevView_->setPosition(-W, 0);
    nextView_ = root_->add<Group>();
    nextView_->setPosition(W, 0);
    protectionView_ = root_->add<Group>();
    popupView_ = root_->add<Group>();
    effectView_ = root_->add<Group>();

    // Nearly clear, so it is not seen, yet it takes every touch while a change runs.
    protection_ = protectionView_->add<Rect>(3 * W, 3 * H);
    protection_->setPosition(W / 2, H / 2);
    protection_->alpha = 0.01f;
    protection_->visible = false;
    protection_->onTouch([](const TouchEvent&) {
        spdlog::debug("protection event ");
        return true;
    });
    protection_->onTap([](const TapEvent&) { return true; });

    // Suspend and resume travel over the event bus, so another sender of PAUSE_ALL or RESUME_ALL
    // reaches the same hooks. The resumesOnWake trait is checked here alone and does not hold back
    // a RESUME_ALL sent from elsewhere.
    suspendResume_ = engine_.onSystem([this](SystemEvent event) {
        if (event == SystemEvent::Suspend) {
            spdlog::info("The game is suspended");
            engine_.events().dispatch("PAUSE_ALL");
        } else if (event == SystemEvent::Resume) {
            spdlog::info("The game resumes in {}", loadedModule_);
            const auto* entry = scenes_.find(loadedModule_);
            if (entry && entry->traits.resumesOnWake)
                engine_.events().dispatch("RESUME_ALL");
        }
    });
    pauseAll_ = engine_.events().on("PAUSE_ALL", [this] { onPauseAll(); });
    resumeAll_ = engine_.events().on("RESUME_ALL", [this] { onResumeAll(); });
    // The back key is the device's; a host without one never sends it.
    keys_ = engine_.onKey([this](const KeyEvent& event) { return onKey(event); });
}

SceneManager::~SceneManager()
{
    // The plain pointer goes first because its scene dies below. The scenes go before the root
    // group, so their destructors run while their display objects still exist.
    loaded_ = nullptr;
    popup_.reset();
    prev_.reset();
    next_.reset();
    current_.reset();
    if (root_)
        root_->removeSelf();
}

bool SceneManager::changeScene(std::string_view name, Effect effect)
{
    return changeScene(Change{.name = std::string(name), .effect = effect});
}

bool SceneManager::changeScene(Change change)
{
    // The caller cannot tell a dropped request from an accepted one by the answer;
    // changeSceneWhenIdle is the way to have it kept.
    if (changing_) {
        spdlog::info("A change to {} is dropped: another change runs", change.name);
        return true;
    }
    // Set before the scene is built, so a request made from inside the new scene's constructor is
    // dropped instead of nesting.
    changing_ = true;
    if (book_)
        return true;
    if (popup_)
        return showError("Could not change scene inside a popup.");
    return startChange(std::move(change));
}

bool SceneManager::changeSceneWhenIdle(Change change)
{
    if (!changing_) {
        changeScene(std::move(change));
        return true;
    }
    // One slot is enough for the rule that the latest wins: if C and then D are asked for while B
    // comes in, D alone follows B.
    pending_ = std::move(change);
    return false;
}

bool SceneManager::startChange(Change change)
{
    // This first pass tags all that lies on the stage now. Whatever is still untagged after the
    // build was put there by the incoming scene, and the second pass below gives it to that scene.
    gatherStrays(currScene_, currGroup_);
    if (change.name == noScene)
        return true;
    protection_->visible = true;
    newScene_ = change.name;
    if (!loadIntoNext(change.name, std::move(change.params)))
        return false;
    nextView_->setPosition(W, 0);
    // Waiting off the screen is not enough in a window wider than the screen: its margin would show it.
    nextView_->visible = false;
    gatherStrays(newScene_, nextGroup_);
    startEffect(change.effect, change.fadeColour.value_or(colors::white));
    game_.releaseUnusedPictures();
    spdlog::debug("--------------------------------------------------------");
    return true;
}

// Null comes back in debug mode alone; otherwise showError has thrown. Callers still have to test
// for it.
const SceneTable::Entry* SceneManager::findScene(const std::string& name)
{
    const auto* entry = scenes_.find(name);
    if (!entry)
        showError("Failed to load module '" + name + "' - Please check if the file exists and it is correct.",
                  "no scene of that name");
    return entry;
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name, Group& view, std::any params,
                                           Handle<Group>& group)
{
    const auto* entry = findScene(name);
    if (!entry)
        return nullptr;
    // The background goes in before the group, so the scene's own objects lie above it and get
    // touches first.
    putBookBackground(view);
    group = view.add<Group>();
    try {
        return entry->build(SceneContext{game_, *group, name, std::move(params)});
    } catch (const SceneError&) {
        // A SceneError already carries its message and passes unchanged; other standard exceptions
        // are reported under the scene's name.
        throw;
    } catch (const std::exception& error) {
        showError("Failed to execute new( params ) function on '" + name + "'.", error.what());
    }
    return nullptr;
}

bool SceneManager::loadIntoNext(const std::string& name, std::any params)
{
    // Checked before anything is altered, so an unknown name leaves the hooks with the scene that
    // had them.
    if (!findScene(name))
        return false;
    // From here on the hooks go to the incoming scene, whether or not it can be built.
    loadedModule_ = name;
    // Null while the constructor runs, so a pause or back key at that time reaches neither the
    // outgoing scene nor a half-built one.
    loaded_ = nullptr;
    freshView(nextView_, {W, 0});
    // The fresh view was added in front of everything and has to go back beneath the cover.
    restackViews();
    // The incoming scene is laid out for the window as it is now; the outgoing one was for the window then.
    game_.layOutForWindow();
    Handle<Group> group;
    next_ = build(name, *nextView_, std::move(params), group);
    if (!next_)
        return false;
    // The pointer stays valid when fxEnded moves ownership from next_ to current_, since the scene
    // itself does not move.
    loaded_ = next_.get();
    nextGroup_ = group;
    nextScene_ = name;
    return true;
}

void SceneManager::gatherStrays(const std::string& scene, Handle<Group> into)
{
    // Tags of destroyed objects are dropped first, or the list would grow with each change.
    std::erase_if(tags_, [](const Tag& tag) { return !tag.object; });
    Group& stage = engine_.stage();
    // The handles are collected beforehand because insert takes objects off the stage, which would
    // upset a walk over its children.
    std::vector<Handle<DisplayObject>> topmostFirst;
    for (std::size_t i = stage.numChildren(); i-- > 0;)
        topmostFirst.emplace_back(&stage.child(i));
    for (const auto& object : topmostFirst) {
        // An object keeps the tag it got when first seen; a later pass for another scene does not
        // claim it.
        auto tag = std::find_if(tags_.begin(), tags_.end(), [&](const Tag& t) { return t.object == object; });
        if (tag == tags_.end())
            tag = tags_.insert(tags_.end(), Tag{object, scene});
        // Popups a scene left open go with it, so the next scene starts on a clear stage.
        if (tag->scene == scene && scene != noScene && into)
            into->insert(*object);
    }
}

void SceneManager::fxEnded()
{
    currView_->setPosition(0, 0);
    currView_->setScale(1);
    // Held in a local, so current_ is already empty while the old scene's destructor runs.
    std::unique_ptr<Scene> outgoing = std::move(current_);
    const std::string outgoingName = currScene_;
    freshView(currView_, {0, 0});
    restackViews();
    prevScene_ = outgoingName;
    unloadScene(std::move(outgoing));

    // Just the scene's group moves over. The touch background made beside it stays in the next
    // view and goes when that view is replaced.
    if (nextGroup_)
        currView_->insert(*nextGroup_);
    currGroup_ = nextGroup_;
    current_ = std::move(next_);
    currScene_ = newScene_;
    nextView_->setPosition(W, 0);
    nextView_->setScale(1);
    nextView_->alpha = 1;
    nextView_->visible = false;
    nextScene_ = std::string(noScene);
    nextGroup_.reset();
    changing_ = false;
    protection_->visible = false;

    if (pending_) {
        // The request is taken out of its slot before it starts; left there, it would run again
        // after the next change.
        Change change = std::move(*pending_);
        pending_.reset();
        changeScene(std::move(change));
    }
}

void SceneManager::unloadScene(std::unique_ptr<Scene> scene)
{
    // The first change has no outgoing scene.
    if (!scene)
        return;
    scene.reset();
    // Its pictures are off the screen now; free them once the frame that drew them last is over.
    timers_.after(fxTime_, [this] { game_.releaseUnusedPictures(); });
}

Handle<Group> SceneManager::freshView(Handle<Group>& view, Point at)
{
    // Removing the view takes its contents along. The parameter is a reference, so the member
    // itself now names the new group.
    if (view)
        view->removeSelf();
    view = root_->add<Group>();
    view->setPosition(at.x, at.y);
    return view;
}

void SceneManager::restackViews()
{
    // Inserting a group that is already a child brings it to the front, so going from back to
    // front restores the whole order. All six handles must be alive.
    for (Handle<Group>* view :
         {&currView_, &prevView_, &nextView_, &protectionView_, &popupView_, &effectView_})
        root_->insert(**view);
}

void SceneManager::putBookBackground(Group& view)
{
    auto background = view.add<Rect>(W, H);
    background->setPosition(W / 2, H / 2);
    background->alpha = 0.01f;
    background->onTouch([this](const TouchEvent& event) {
        // book_ is read at each touch, so a scene built before book mode was switched on can be
        // dragged too.
        if (book_)
            dragBook(event);
        return true;
    });
}

bool SceneManager::showError(const std::string& message, const std::string& detail)
{
    const std::string text = "Stagero ERROR: " + message;
    if (showDebug) {
        // In debug mode the throw waits until the alert is answered, long after the caller got
        // false, so a catch around the failing call does not see it.
        engine_.alerts().show({"Stagero Class - ERROR", text, {"OK"}}, [text, detail](int) {
            spdlog::error("\n----------------------------------------\n{}\n{}\n------------------------------"
                          "----------",
                          text, detail);
            throw SceneError(text);
        });
        return false;
    }
    spdlog::error(
        "\n----------------------------------------\n{}\n{}\n----------------------------------------", text,
        detail);
    throw SceneError(text);
}

std::string SceneManager::ownerOf(const DisplayObject& object) const
{
    for (const Tag& tag : tags_)
        if (tag.object.get() == &object)
            return tag.scene;
    return {};
}

void SceneManager::onPauseAll()
{
    spdlog::info("ON PAUSE");
    Scene* scene = loaded_;
    if (!scene || !scene->offers(Hook::PauseGame))
        return;
    // Kept until the end, because reporting it at once could throw and skip the second hook.
    std::optional<std::string> failure;
    try {
        scene->pauseGame();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The lock screen's popup still opens, so the player comes back to a paused game.
    if (scene->offers(Hook::PauseGameWhenLock)) {
        try {
            scene->pauseGameWhenLock();
        } catch (const std::exception&) {
        }
    }
    if (failure)
        showError("Failed to CALL FN IN  '" + loadedModule_ +
                      "' - Please verify the pauseRelease() function.",
                  *failure);
}

void SceneManager::onResumeAll()
{
    spdlog::info("ON RESUME");
    Scene* scene = loaded_;
    if (!scene || !scene->offers(Hook::ResumeGame))
        return;
    try {
        scene->resumeGame();
    } catch (const SceneError&) {
        throw;
    } catch (const std::exception& error) {
        showError("Failed to CALL FN IN  '" + loadedModule_ +
                      "' - Please verify the pauseRelease() function.",
                  error.what());
    }
}

bool SceneManager::onKey(const KeyEvent& event)
{
    // Acts on release, so one press calls the hook once.
    if (event.name != "back" || event.phase != Phase::Ended)
        return false;
    if (loaded_ && loaded_->offers(Hook::GoBack)) {
        try {
            loaded_->goBack();
        } catch (const std::exception& error) {
            spdlog::debug("The back key failed: {}", error.what());
        }
    }
    return true;
}

} // namespace velmora
