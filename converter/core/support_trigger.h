#pragma once

#include <functional>

namespace mensor {

class RandomSource;

// Decides, at every change of the result field, whether the support window is
// shown: at the first change of a run, and whenever a draw from 0 to 1000
// gives 10 while the window is not already showing.
class SupportTrigger
{
public:
    static constexpr int kHighestDraw = 1000;
    static constexpr int kHit = 10;

    SupportTrigger(RandomSource& random, std::function<bool()> supportVisible,
                   std::function<void()> showSupport);

    void resultChanged();
    int resultChangeCount() const { return m_resultChangeCount; }

private:
    RandomSource& m_random;
    std::function<bool()> m_supportVisible;
    std::function<void()> m_showSupport;
    int m_resultChangeCount = 0;
};

} // namespace mensor
