#pragma once

#include "environment/random_source.h"

#include <QString>
#include <deque>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace mensor::testing_support {

// Hands out the queued draws, then `fallback`.
struct FakeRandom : RandomSource
{
    std::deque<int> draws;
    int fallback = 0;
    int draw(int, int) override
    {
        if (draws.empty())
            return fallback;
        const int value = draws.front();
        draws.pop_front();
        return value;
    }
};

} // namespace mensor::testing_support
