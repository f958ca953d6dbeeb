#pragma once

#include <array>
#include <string_view>

namespace velmora {

/// Shabari's faces, each a panel with room for the message laid over it.
namespace guidePictures {
inline constexpr std::string_view happy = "assets/shabari/shabariBgHappy.png";
inline constexpr std::string_view sad = "assets/shabari/shabariBgSad.png";
inline constexpr std::string_view veryHappy = "assets/shabari/shabariBgVeryHappy.png";
} // namespace guidePictures

/// The one-time help of one topic: a message over the sad guide, or a picture of its own in her place.
struct TopicPicture {
    std::string_view topic;
    std::string_view path;
    bool replacesGuide = false;
};

inline constexpr std::array topicPictures{
    TopicPicture{"BEAR", "assets/shabari/bear-text.png"},
    TopicPicture{"POTTERYPLANT", "assets/shabari/potteryplanttext.png"},
    TopicPicture{"HANUMAN", "assets/shabari/hanuman-message.png", true},
    TopicPicture{"SUGREEVANDJAMBAVANTH", "assets/shabari/sugriv-jamvant-message.png", true},
    // A plant's picture is named by its topic.
    TopicPicture{"CARTPLANT", "assets/shabari/CARTPLANT-message.png", true},
    TopicPicture{"WATERARROWPLANT", "assets/shabari/WATERARROWPLANT-message.png", true},
    TopicPicture{"SERPENTARROWPLANT", "assets/shabari/SERPENTARROWPLANT-message.png", true},
    TopicPicture{"FIREARROWPLANT", "assets/shabari/FIREARROWPLANT-message.png", true},
    TopicPicture{"ARROWPLANT", "assets/shabari/ARROWPLANT-message.png", true},
};

/// Any other topic shows the sad guide alone.
constexpr const TopicPicture* topicPicture(std::string_view topic)
{
    for (const auto& picture : topicPictures)
        if (picture.topic == topic)
            return &picture;
    return nullptr;
}

} // namespace velmora
