#pragma once

#include "battle/levels/sheet_data.hpp"
#include "engine/sprite.hpp"

#include <vector>

namespace velmora::battle {

/// The engine's sheet of a level's sheet record, its frames clamped to the picture.
inline SpriteSheet spriteSheetOf(const SheetData& data)
{
    SheetData sheet = data.clamped();
    return {std::string(sheet.path), sheet.frameWidth, sheet.frameHeight, sheet.frames};
}

inline Sequence sequenceOf(std::string_view name, FrameRun run, double time, int loops)
{
    return {.name = std::string(name),
            .start = run.first,
            .count = run.count(),
            .time = time,
            .loopCount = loops};
}

/// A walker's four facings, looping for ever, 700 ms a round.
inline std::vector<Sequence> walkingSequences(const EnemySheet& sheet)
{
    const Facings& f = sheet.facings;
    return {sequenceOf("rlu", f.rlu, 700, 0), sequenceOf("lru", f.lru, 700, 0),
            sequenceOf("lrd", f.lrd, 700, 0), sequenceOf("rld", f.rld, 700, 0)};
}

/// A thrower's facings and aims, each played once.
inline std::vector<Sequence> throwingSequences(const TowerSheet& sheet)
{
    const Facings& f = sheet.facings;
    std::vector<Sequence> list{
        sequenceOf("rlu", f.rlu, sheet.facingTime, 1), sequenceOf("lru", f.lru, sheet.facingTime, 1),
        sequenceOf("rld", f.rld, sheet.facingTime, 1), sequenceOf("lrd", f.lrd, sheet.facingTime, 1)};
    for (const NamedRun& aim : sheet.aims)
        list.push_back(sequenceOf(aim.name, aim.frames, sheet.aimTime, 1));
    return list;
}

} // namespace velmora::battle
