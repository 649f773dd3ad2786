// The yardstick for the command-line converter's start-up: the least a C++
// program needs to do the same job with a table of two measures.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

struct Measure
{
    std::string_view name;
    double factor;
};

constexpr Measure kTable[] = {{"Rome: Actus", 3552.0}, {"Today: Metric Meter", 100.0}};

double Factor(std::string_view name)
{
    for (const Measure& measure : kTable) {
        if (measure.name == name)
            return measure.factor;
    }
    return 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::string_view(argv[1]) != "Distances") {
        std::fputs("usage: minimal_convert Distances FROM TO VALUE\n", stderr);
        return 2;
    }
    const double from = Factor(argv[2]);
    const double to = Factor(argv[3]);
    if (from == 0.0 || to == 0.0) {
        std::fputs("minimal_convert: unknown measure\n", stderr);
        return 2;
    }
    std::printf("%.2f\n", std::strtod(argv[4], nullptr) * (from / to));
    return 0;
}
