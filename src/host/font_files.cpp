#include "host/font_files.hpp"

#include <array>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>
#include <string_view>

namespace velmora::host {
namespace {

struct Alias {
    std::string_view name;
    std::string_view family;
    int weight;
};

// The painted words of the art use the same fonts, so drawn and painted texts match.
constexpr std::array aliases{
    Alias{"Titania", "TeX Gyre Bonum", FC_WEIGHT_BOLD},
    Alias{"Cartoonist", "Comic Neue", FC_WEIGHT_BOLD},
    Alias{"WesternNormal", "Roboto Slab", FC_WEIGHT_BOLD},
    Alias{"LoulousScribble", "Kaushan Script", FC_WEIGHT_NORMAL},
    Alias{"Sans", "Lato", FC_WEIGHT_BOLD},
    // The bold system font of buttons and labels that name no font of their own.
    Alias{"System Bold", "Lato", FC_WEIGHT_BOLD},
    Alias{"Logo", "Vollkorn", FC_WEIGHT_BLACK},
};

/// Fontconfig reads its configuration and scans the installed fonts once for the whole process:
/// that takes tens of milliseconds, and every game made in one test run shares the same fonts.
FcConfig* configuration()
{
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    return config;
}

} // namespace

FontFiles::Face FontFiles::find(const std::string& name)
{
    if (auto it = found_.find(name); it != found_.end())
        return it->second;

    std::string family = name;
    int weight = -1;
    for (const Alias& alias : aliases) {
        if (alias.name == name) {
            family = alias.family;
            weight = alias.weight;
        }
    }
    FcConfig* config = configuration();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    if (weight >= 0)
        FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    Face face;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    if (face.file.empty())
        spdlog::warn("no font file for {}", name);
    found_[name] = face;
    return face;
}

} // namespace velmora::host
