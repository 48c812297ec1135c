// Envelope shapes that end exactly: a sound can loop unchanged from the moment they are done.
#pragma once

namespace modcompose {

// 1 up to t = 0, falling exponentially (five time constants) to exactly 0 at t = duration.
double Fall(double t, double duration);

// 0 up to t = 0, rising along a half cosine to exactly 1 at t = duration.
double Rise(double t, double duration);

}  // namespace modcompose
