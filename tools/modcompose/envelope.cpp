/*
 * Computes envelope shapes that hold their end values exactly outside 0 .. duration.
 */
#include "envelope.h"

#include <cmath>
#include <numbers>

namespace modcompose {

double Fall(double t, double duration) {
    if (t <= 0) return 1.0;
    if (t >= duration) return 0.0;
    constexpr double kTimeConstants = 5.0;
    // Subtracting e^-5 and rescaling pulls the curve to exactly 0 at duration. At a fifth of
    // duration, Fall gives about 0.364.
    const double floor = std::exp(-kTimeConstants);
    return (std::exp(-kTimeConstants * t / duration) - floor) / (1.0 - floor);
}

double Rise(double t, double duration) {
    if (t >= duration) return 1.0;
    if (t <= 0) return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / duration);
}

}  // namespace modcompose
