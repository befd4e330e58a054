#pragma once

namespace zubble {

// A font requested by name, and the free face to draw with where the machine
// lacks it.
struct FontSpec {
    const char* face = "";
    double points = 8.25;
    bool bold = false;
    const char* substitute = "";
};

// DejaVu Sans comes with Debian (fonts-dejavu-core), which the game installs.
inline constexpr FontSpec kScoreFont{"Juniper-Normal", 15.75, true, "DejaVu Sans"};
inline constexpr FontSpec kPanelNumberFont{"QUAKE", 36.0, false, "DejaVu Sans"};

} // namespace zubble
