// Clocks, percentiles and the memory of this process.
#pragma once

#include <vector>

namespace velmora::bench {

// Milliseconds since some moment. The processor clocks stand still while other programs have the processor.
double WallMs();
double ThreadCpuMs();
double ProcessCpuMs();

/// The sample that this share of them, from 0 to 1, does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

double ResidentMb();
double PeakResidentMb();

}  // namespace velmora::bench
