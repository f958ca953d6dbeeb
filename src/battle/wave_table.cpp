/*
 * Expands each run into repeated kind ids; skipped wave numbers stay empty, and runs of one wave
 * append.
 */
#include "battle/wave_table.hpp"

namespace velmora::battle {

WaveTable::WaveTable(const BattleLevelData& level)
{
    for (const WaveRun& run : level.waves) {
        if (static_cast<int>(waves_.size()) < run.wave)
            waves_.resize(run.wave);
        waves_[run.wave - 1].insert(waves_[run.wave - 1].end(), run.count, run.kind);
    }
}

} // namespace velmora::battle
