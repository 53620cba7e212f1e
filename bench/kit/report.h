#pragma once

#include <string>
#include <vector>

namespace Bench {

/// The middle value, the upper one of an even count; 0 for none.
double median(std::vector<double> values);

/// The largest value; 0 for none.
double highest(const std::vector<double> &values);

/// The smallest value; 0 for none.
double lowest(const std::vector<double> &values);

/// "12 ms": milliseconds rounded to whole ones, for the notes of results.
std::string wholeMs(double ms);

/// One measured value against its target.
struct Result
{
    std::string name; ///< what was measured and where ("page fade (offscreen)")
    std::string label; ///< what the value is ("median", "ratio")
    double value = 0;
    int decimals = 1;
    std::string unit; ///< printed after the value ("ms", "MB", "frames"); may be empty
    std::string relation; ///< "<=", "<", ">=" or ">"
    double limit = 0;
    std::string note; ///< more of the measurement, printed after the target
};

/// Prints "NAME: LABEL VALUE UNIT (target RELATION LIMIT), NOTE", the line bench/run-all reads
/// into its table.
void print(const Result &result);

} // namespace Bench
