#include "converter/core/support_trigger.h"

#include "environment/random_source.h"

#include <limits>

namespace mensor {

SupportTrigger::SupportTrigger(RandomSource& random, std::function<bool()> supportVisible,
                               std::function<void()> showSupport)
    : m_random(random), m_supportVisible(std::move(supportVisible)),
      m_showSupport(std::move(showSupport))
{}

void SupportTrigger::resultChanged()
{
    if (m_random.draw(0, kHighestDraw) == kHit && !m_supportVisible())
        m_showSupport();
    if (m_resultChangeCount == 0)
        m_showSupport();
    // Counted only after the showings have ended: ticks nested in the modal
    // window still see the first change as not yet counted.
    if (m_resultChangeCount < std::numeric_limits<int>::max())
        ++m_resultChangeCount;
}

} // namespace mensor
