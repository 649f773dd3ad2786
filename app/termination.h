#pragma once

class QWidget;

namespace mensor {

// Ends the program the ordinary way, by closing `mainWindow` (settings saved),
// when the process receives SIGTERM, SIGINT or SIGHUP or the desktop session
// ends.
void CloseOnTermination(QWidget& mainWindow);

} // namespace mensor
