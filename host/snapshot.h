// The runner's picture of the screen: nodes' rectangles, pictures' names, texts, buttons' states, the guide.
#pragma once
#include <string>

namespace engine {
class Scene;
}

namespace host {

// Colours the snapshot uses, so a test can look for them.
struct SnapshotColour {
    unsigned char r, g, b;
};
constexpr SnapshotColour kSnapBackground{24, 24, 28};
constexpr SnapshotColour kSnapPicture{58, 92, 128};     // a sprite's or image's fill
constexpr SnapshotColour kSnapTappable{60, 200, 90};    // the outline of a button a tap reaches
constexpr SnapshotColour kSnapCovered{240, 150, 30};    // the outline of a button under another node
constexpr SnapshotColour kSnapDisabled{200, 50, 50};    // the outline of a disabled button
constexpr SnapshotColour kSnapGuide{230, 60, 230};      // the guide's target

// Draws the running scene (its visible screen, one pixel a design unit) into a PNG file; false with
// why in error when it cannot be written.
bool drawSnapshot(engine::Scene* scene, const std::string& file, std::string& error);

}  // namespace host
