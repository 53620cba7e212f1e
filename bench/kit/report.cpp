/*
 * Small statistics and the one-line result format that benchmarks print.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Works on a sorted copy at index size/2: for {3, 1, 2, 4} it picks 3, the upper middle.
    return values.at(values.size() / 2);
}

double highest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double lowest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

std::string wholeMs(double ms)
{
    return std::to_string(std::lround(ms)) + " ms";
}

void print(const Result &result)
{
    // The unit's leading space and the note's comma are left out when those strings are empty;
    // value and limit share one decimals count.
    std::printf("%s: %s %.*f%s%s (target %s %.*f)%s%s\n", result.name.c_str(), result.label.c_str(),
        result.decimals, result.value, result.unit.empty() ? "" : " ", result.unit.c_str(),
        result.relation.c_str(), result.decimals, result.limit, result.note.empty() ? "" : ", ",
        result.note.c_str());
    std::fflush(stdout);
}

} // namespace Bench
