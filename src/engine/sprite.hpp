#pragma once

#include "engine/clock.hpp"
#include "engine/display_object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// A picture cut into equal frames, left to right and top to bottom, by logical sizes that may be fractional.
struct SpriteSheet {
    std::string path;
    float frameWidth = 0;
    float frameHeight = 0;
    int frameCount = 1;
};

/// A named run of frames: either count frames from start, or the listed ones; all from 1.
struct Sequence {
    std::string name;
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    double time = 1000; // milliseconds for one pass
    int loopCount = 0;  // 0: for ever
};

/// A sheet played through named sequences on the game clock.
class Sprite : public DisplayObject {
public:
    Sprite(SpriteSheet sheet, std::vector<Sequence> sequences);
    ~Sprite() override;

    void play();
    void pause();
    /// Switches to a sequence at its first frame, stopped.
    void setSequence(const std::string& name);
    /// Shows a frame of the current sequence, from 1.
    void setFrame(int frame);
    const std::string& sequence() const { return current().name; }
    int frame() const { return frameInSequence_ + 1; }
    /// The frame of the sheet being shown, from 1.
    int sheetFrame() const;
    bool isPlaying() const { return playing_; }
    /// Told when a sequence with a loop count has played its last frame.
    void onEnded(std::function<void()> listener) { ended_ = std::move(listener); }
    Color tint = colors::white;

    Box contentBox() const override { return anchoredBox(sheet_.frameWidth, sheet_.frameHeight); }
    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;
    std::string label() const override { return sheet_.path; }

    /// Moves the animation on to the given game time; the engine calls it every frame.
    void advance(Millis now);

protected:
    void joinedDisplay() override;
    void detachedFromTree() override;

private:
    const Sequence& current() const { return sequences_[sequence_]; }
    int framesInSequence() const;

    SpriteSheet sheet_;
    TextureRef texture_{TextureRef::Kind::Picture, sheet_.path, {}};
    std::vector<Sequence> sequences_;
    std::size_t sequence_ = 0;
    int frameInSequence_ = 0;
    int loopsDone_ = 0;
    bool playing_ = false;
    bool clockKnown_ = false;
    Millis frameStartedAt_{0};
    Millis lastNow_{0};
    int columns_ = 1;
    std::function<void()> ended_;
};

/// A sprite that takes a touch only on the pixels that its frame draws, or within reach units of one:
/// where frames overlap, as the animals of a full pen or the tall towers of a battle do, a tap goes to
/// what is under the finger, not to whichever frame lies on top. A reach keeps a moving figure easy to tap
/// between its limbs.
class MaskedSprite : public Sprite {
public:
    MaskedSprite(SpriteSheet sheet, std::vector<Sequence> sequences, float reach = 0);

    bool hitsLocal(Point local) const override;

private:
    bool drawnAt(Point local) const;
    float reach_;
};

} // namespace velmora
