#pragma once

#include <functional>

namespace velmora::robustness {

/// A disk that fails one chosen write or sync, as a full or dying disk would: the saved game's files
/// through a wrapper round SQLite's own file layer, the one-value files through the game's calls to
/// write, fsync and rename. Nothing fails until it is armed, so the rest of a test sees a good disk.
class FailingDisk {
public:
    /// Puts the wrapper in front of SQLite's default file layer; saved games opened after it go through it.
    static void install();

    /// Counts the writes and syncs from now on and fails the nth of them, once; 0 stops counting.
    /// `justBefore` runs as the nth comes, before it is failed: what it sees of the disk is what a
    /// kill at that moment would leave. Nothing it does is counted.
    static void arm(int nth, std::function<void()> justBefore = {});
    static void disarm() { arm(0); }

    /// How many writes and syncs were asked for since the last arm, and whether the chosen one came.
    static int operations();
    static bool fired();
};

} // namespace velmora::robustness
