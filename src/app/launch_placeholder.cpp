// A stand-in for the game until its shell arrives: one screen with every kind of display object,
// so that the window and the drive tool have something to show and to take clicks.
#include "app/launch.hpp"
#include "engine/image.hpp"
#include "engine/scroll_view.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"

namespace velmora {
namespace {

class PlaceholderGame : public RunningGame {
public:
    // Objects go on the engine's stage, while the game keeps only its timers and transitions. The
    // context is held by reference and read again at each tap, so it must outlive this object.
    explicit PlaceholderGame(LaunchContext& context)
        : context_(context), timers_(context.engine.scheduler()),
          transitions_(context.engine.transitionRunner())
    {
        Engine& engine = context.engine;
        Group& stage = engine.stage();
        const Box screen = engine.display().screen();
        auto backdrop = stage.add<Rect>(screen.width(), screen.height());
        backdrop->setPosition(screen.centre().x, screen.centre().y);
        backdrop->setFillColor(0.16f, 0.33f, 0.22f);

        auto splash = stage.add<Image>("assets/gamesplash.png", 480, 270);
        splash->setPosition(250, 160);
        auto title = stage.add<Text>("Velmora", TextStyle{.font = "Titania", .size = 56});
        title->setPosition(700, 70);
        title->setColor(1, 0.85f, 0.4f);
        auto story = stage.add<Text>(
            "Rama's village waits for its first harvest. Tap the sun to hear the conch.",
            TextStyle{.font = "Cartoonist", .size = 22, .wrapWidth = 360, .align = TextStyle::Align::Centre});
        story->setPosition(720, 170);

        auto sun = stage.add<Circle>(46);
        sun->setPosition(600, 330);
        sun->setFillColor(1, 0.7f, 0.1f);
        sun->strokeWidth = 4;
        sun->setStrokeColor(0.6f, 0.2f, 0.05f);
        // The sound is looked up at the tap and played only if loading gives one; the alert
        // appears either way, so a missing sound file does not stop the click from being answered.
        sun->onTap([this](const TapEvent&) {
            const auto sound = context_.engine.host().audio.load("audio/arrow.mp3");
            if (sound)
                context_.engine.host().audio.play(sound, Audio::anyChannel, 0);
            context_.engine.alerts().show({"Velmora", "The conch sounds over the fields.", {"OK", "Again"}});
            return true;
        });
        auto flag = stage.add<Polygon>(std::vector<Point>{{0, 0}, {90, 30}, {0, 60}});
        flag->setPosition(780, 330);
        flag->setFillColor(0.8f, 0.1f, 0.2f);
        flag->rotation = -10;
        auto panel = stage.add<RoundedRect>(220, 90, 24);
        panel->setPosition(880, 470);
        panel->setFillColor(0.95f, 0.9f, 0.75f);
        panel->imageFill = ImageFill{.path = "assets/land_block.png",
                                     .wrapX = ImageFill::Wrap::Repeat,
                                     .wrapY = ImageFill::Wrap::Mirror,
                                     .scaleX = 0.3f,
                                     .scaleY = 0.5f};
        // The flag starts at -10 degrees and turns once to 10 over two seconds.
        transitions_.to(Handle<DisplayObject>(flag.get()), Tween{.time = Millis(2000), .rotation = 10});

        auto list =
            stage.add<ScrollView>(engine, ScrollOptions{.width = 300, .height = 180, .horizontal = false});
        list->setPosition(200, 430);
        // Rows are 70 apart, from y 45 for row 0 to y 535 for row 7, far beyond the view's height
        // of 180, so the list has something to scroll.
        for (int row = 0; row < 8; ++row) {
            auto field = list->content().add<Image>("assets/field.png");
            field->setPosition(70, 45 + row * 70.0f);
            auto label = list->content().add<Text>("Field " + std::to_string(row + 1), TextStyle{.size = 24});
            label->setPosition(210, 45 + row * 70.0f);
        }
        // An alpha above 0.9 drops to 0.75, and the next tick, finding 0.75, puts back 1. The
        // title is tested first because the timer may outlast it.
        timers_.every(Millis(1000), [this, title] {
            if (title)
                title->alpha = title->alpha > 0.9f ? 0.75f : 1.0f;
        });
    }

    // goToScene() and game() keep the base class's answers: a change of scene does nothing and
    // there is no Game.
    std::string sceneName() const override { return "scripts.placeholder"; }

private:
    LaunchContext& context_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace

// This has the same signature as the function in src/app/launch.cpp, so a program can link only
// one of the two.
std::unique_ptr<RunningGame> launchGame(LaunchContext& context)
{
    return std::make_unique<PlaceholderGame>(context);
}

} // namespace velmora
