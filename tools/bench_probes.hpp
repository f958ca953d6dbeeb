#pragma once

// What the bench reads off the game besides time: its memory, the pictures and sounds it loads within
// a frame, and how long the game takes from its launch to its first frame.
#include <string>
#include <vector>

namespace velmora::bench {

namespace memory {
/// The resident memory of this process now, and its peak since the last reset.
double residentMiB();
double peakMiB();
void resetPeak();
/// The heap as glibc holds it: what is in use, what it keeps free, and its own mappings.
struct Heap {
    double usedMiB = 0;
    double freeMiB = 0;
    double mappedMiB = 0;
};
Heap heap();
} // namespace memory

namespace loads {
/// The picture decodes, textures and sounds made while it lives.
class Frame {
public:
    Frame();
    double longestMs() const;
    double totalMs() const;
    /// What the longest load was: a file, or a texture of its size.
    std::string longestWhat() const;

private:
    double startTotal_;
};
} // namespace loads

namespace launch {
enum class What { Game, EmptyWindow };
/// Launches this program as a new process that shows the game's first frame, or that of an empty
/// window on the same renderer, count times after one launch to warm the disk and make the saved game;
/// the times from the launch until the frame was drawn.
std::vector<double> times(What what, int count);
/// In the launched process: shows the frame and tells fd. Returns the exit status.
int child(const std::string& what, int fd, const std::string& documents);
} // namespace launch

/// Adds the rows of the game's own figures to the table; they are measured when the first of them runs.
void registerSceneTable();

} // namespace velmora::bench
