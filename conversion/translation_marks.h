#pragma once

// Marks a text that the windows show in the user's language. The conversion
// keeps and compares the English text; the window layer looks the
// translation up under `context`, and lupdate is told to collect the marks.
#define MENSOR_TRANSLATE_NOOP(context, text) text
