/*
 * Implements the xorshift noise source and the state-variable filter, whose two integrator states
 * carry over between Process calls.
 */
#include "noise_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modcompose {

double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 and subtracting 1 maps the state's range 0 .. 2^32 - 1 onto -1 up to just
    // below 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

StateVariableFilter::StateVariableFilter(double rate, double corner, double resonance)
    : rate_(rate), damping_(1.0 / resonance) {
    SetCorner(corner);
}

void StateVariableFilter::SetCorner(double corner) {
    // The corner is kept between 10 Hz and 0.49 of the rate, staying below half the rate where tan
    // grows without bound. At a rate of 8000 the top is 3920 Hz.
    const double limited = std::clamp(corner, 10.0, 0.49 * rate_);
    g_ = std::tan(std::numbers::pi * limited / rate_);
}

StateVariableFilter::Outputs StateVariableFilter::Process(double input) {
    const double highPass = (input - (damping_ + g_) * state1_ - state2_) / (1 + damping_ * g_ + g_ * g_);
    const double bandPass = g_ * highPass + state1_;
    const double lowPass = g_ * bandPass + state2_;
    state1_ = g_ * highPass + bandPass;
    state2_ = g_ * bandPass + lowPass;
    return {lowPass, bandPass, highPass};
}

}  // namespace modcompose
