#include "environment/window_system.h"

namespace mensor {

WindowSystem WindowSystemOf(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-brcm": every Wayland flavour.
    if (platformName.startsWith(QLatin1String("wayland")))
        return {.placesWindows = false, .keepsOnTop = false, .masksHide = false};
    return {};
}

} // namespace mensor
