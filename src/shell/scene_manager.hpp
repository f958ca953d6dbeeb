#pragma once

#include "engine/engine.hpp"
#include "engine/shapes.hpp"
#include "shell/scene.hpp"
#include "shell/scene_effect.hpp"
#include "shell/scene_table.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Shows one scene at a time and changes between them: builds the incoming scene at once, brings it
/// on with an effect, then destroys the outgoing one with everything it left on the stage. While a
/// change runs a cover takes every touch, and the back key and the system's suspend and resume go
/// to the scene built last.
class SceneManager {
public:
    SceneManager(Game& game, const SceneTable& scenes, Group& root);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The name of no scene: the roles start with it, and what lies on the stage before the first
    /// change belongs to it and is never gathered into a scene.
    static constexpr std::string_view noScene = "main";

    /// A change asked for: where to, how, and what the incoming scene is given.
    struct Change {
        std::string name;
        Effect effect = Effect::None;
        std::optional<Color> fadeColour; // white when none
        std::any params;
    };

    /// A change asked for while another runs is dropped; either way the answer is true. A scene that
    /// cannot be built throws SceneError and leaves the manager busy.
    bool changeScene(std::string_view name, Effect effect = Effect::None);
    bool changeScene(Change change);
    /// Changes now when no change runs, or as soon as the running one ends; a later request replaces
    /// an earlier one still waiting. Returns whether it started now. A scene that rebuilds itself
    /// when the game resumes asks this way, so that a change already running does not lose it.
    bool changeSceneWhenIdle(Change change);
    bool hasPendingChange() const { return pending_.has_value(); }

    Group& stageroView() const { return *root_; }
    bool isChangingScene() const { return changing_; }
    /// The scene whose change began last: every hook goes to it.
    const std::string& loadedModule() const { return loadedModule_; }
    Scene* loadedScene() const { return loaded_; }
    Scene* currentScene() const { return current_.get(); }

    const std::string& getCurrScene() const { return currScene_; }
    const std::string& getPrevScene() const { return prevScene_; }
    const std::string& getNextScene() const { return nextScene_; }
    Handle<Group> getPrevSceneGroup() const { return prevGroup_; }

    Millis fxTime() const { return fxTime_; }
    Millis safeDelay() const { return safeDelay_; }
    void changeFxTime(Millis time) { fxTime_ = time; }
    void changeSafeDelay(Millis delay) { safeDelay_ = delay; }
    /// Errors also open an alert, and the failing call answers false.
    bool showDebug = false;

    // The manager's own popup: one scene shown above the current one, under the cover.
    bool openPopUp(std::string_view name, std::function<void()> onClose = {}, std::any params = {});
    void closePopUp();
    bool popupOpen() const { return popup_ != nullptr; }

    // Book mode: a list of page scenes that the player drags through.
    void turnToBook();
    void turnToScenes();
    bool isBook() const { return book_; }
    void newBookPages(std::vector<std::string> pages, bool fade = false);
    void nextBookPage() { changeBookPage(bookPage_ + 1); }
    void prevBookPage() { changeBookPage(bookPage_ - 1); }
    /// Slides to a neighbouring page, or jumps to any other one; pages count from 1.
    void changeBookPage(int page);
    void goToPage(int page, bool fade = false, std::any params = {});
    const std::string& getCurrBookPage() const;
    int getCurrBookPageNum() const { return bookPage_; }
    int getBookPageCount() const { return static_cast<int>(bookPages_.size()); }

    /// The stage objects the manager has marked as belonging to a scene, for tests.
    std::string ownerOf(const DisplayObject& object) const;

private:
    struct Tag {
        Handle<DisplayObject> object;
        std::string scene;
    };

    bool startChange(Change change);
    bool loadIntoNext(const std::string& name, std::any params);
    /// Builds a scene into a fresh group on top of the view; none when it failed in debug mode.
    std::unique_ptr<Scene> build(const std::string& name, Group& view, std::any params, Handle<Group>& group);
    void gatherStrays(const std::string& scene, Handle<Group> into);
    void fxEnded();
    void unloadScene(std::unique_ptr<Scene> scene);
    const SceneTable::Entry* findScene(const std::string& name);
    Handle<Group> freshView(Handle<Group>& view, Point at);
    void restackViews();
    void putBookBackground(Group& view);
    /// Prints the failure and throws SceneError; in debug mode it shows it and answers false instead.
    bool showError(const std::string& message, const std::string& detail = "nil");

    void startEffect(Effect effect, Color colour);
    void startFade(Color colour, Millis each, std::function<void()> swap, std::function<void()> done);

    void onPauseAll();
    void onResumeAll();
    bool onKey(const KeyEvent& event);

    void dragBook(const TouchEvent& event);
    void slideBook(float to, std::function<void()> done);
    void showBookPage(int page, std::any params);

    Game& game_;
    const SceneTable& scenes_;
    Engine& engine_;
    Timers timers_;
    Transitions transitions_;

    Handle<Group> root_;
    Handle<Group> currView_, prevView_, nextView_, protectionView_, popupView_, effectView_;
    Handle<Rect> protection_;

    std::string currScene_{noScene}, nextScene_{noScene}, prevScene_{noScene}, popupScene_{noScene};
    Handle<Group> currGroup_, nextGroup_, prevGroup_, popupGroup_;
    std::unique_ptr<Scene> current_, next_, prev_, popup_;
    std::string newScene_;
    std::string loadedModule_;
    Scene* loaded_ = nullptr;
    bool changing_ = false;
    std::optional<Change> pending_;
    std::function<void()> onPopupClose_;

    Millis fxTime_{200};
    Millis safeDelay_{50};
    std::vector<Tag> tags_;

    bool book_ = false;
    std::vector<std::string> bookPages_;
    int bookPage_ = 0;
    float dragStartX_ = 0;

    Subscription suspendResume_, pauseAll_, resumeAll_, keys_;
};

} // namespace velmora
