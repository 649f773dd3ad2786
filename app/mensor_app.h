#pragma once

#include "converter/alpha_window.h"
#include "converter/installation.h"
#include "side/beta_window.h"
#include "side/delta_window.h"
#include "side/epsilon_window.h"

namespace mensor {

// The program's four windows, created in this order and destroyed in the
// reverse one: the converter first (the main window), then the support, note
// and suggestion windows, each in the theme's colour.
class Mensor
{
public:
    Mensor(Environment environment, const Installation& installation);

    // Shows the note when the restored category is the hidden one, then the
    // converter window.
    void start();

    TAlpha alpha;
    TBeta beta;
    TDelta delta;
    TEpsilon epsilon;
};

// Shows the note window when `restored` is the hidden Time category.
void RunNoteTrigger(TMeasureCategory restored, TAlpha& alpha, TDelta& note);

// Application set-up shared by the program and its tests: names, icon, style, fonts.
void ConfigureApplication();

} // namespace mensor
