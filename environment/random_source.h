#pragma once

namespace mensor {

// The random draws of the support trigger; tests replace the clock-seeded one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A uniform whole number from `low` to `high`, both included.
    virtual int draw(int low, int high) = 0;
};

} // namespace mensor
