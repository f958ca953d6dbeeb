// The music loops as the game's own audio library decodes them: each comes back exactly as long as
// its loop, and the step where its end meets its start is no larger than the ordinary steps inside it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Loop {
    const char* file;
    int seconds;
};

constexpr Loop loops[] = {
    {"audio/spashWinLose.mp3", 16},
    {"audio/menuMusic.mp3", 16},
    {"audio/gameplaymusic2.mp3", 48},
    {"audio/Level4To6GameMusic.mp3", 48},
};

constexpr int rate = 44100;

class MusicLoops : public ::testing::TestWithParam<Loop> {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_P(MusicLoops, LoopsWithoutAGapOrAJump)
{
    const std::filesystem::path file = std::filesystem::path(VELMORA_RESOURCES_DIR) / GetParam().file;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const std::size_t frames = chunk->alen / (2 * sizeof(std::int16_t));
    EXPECT_EQ(frames, static_cast<std::size_t>(GetParam().seconds) * rate) << file;

    // How many of the loop's own steps are smaller than the step across the seam.
    auto step = [&](std::size_t a, std::size_t b) {
        return std::max(std::abs(samples[2 * a] - samples[2 * b]),
                        std::abs(samples[2 * a + 1] - samples[2 * b + 1]));
    };
    const int across = step(frames - 1, 0);
    std::size_t smaller = 0;
    for (std::size_t i = 1; i < frames; ++i)
        smaller += step(i - 1, i) < across;
    EXPECT_LT(static_cast<double>(smaller) / static_cast<double>(frames - 1), 0.99)
        << file << ": the seam jumps by " << across;
    Mix_FreeChunk(chunk);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoops, ::testing::ValuesIn(loops), [](const auto& param) {
    std::string name = std::filesystem::path(param.param.file).stem().string();
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

} // namespace
