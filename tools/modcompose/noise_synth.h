// Building blocks for drums: a repeatable noise source and a state-variable filter.
#pragma once
#include <cstdint>

namespace modcompose {

// Xorshift noise, the same sequence on every machine for the same seed.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed == 0 ? 1u : seed) {}
    double Next();  // -1 .. 1

  private:
    uint32_t state_;
};

// Topology-preserving state-variable filter; one call per sample gives all three outputs.
class StateVariableFilter {
  public:
    struct Outputs {
        double lowPass;
        double bandPass;
        double highPass;
    };

    StateVariableFilter(double rate, double corner, double resonance);
    void SetCorner(double corner);
    Outputs Process(double input);

  private:
    double rate_;
    double damping_;
    double g_ = 0;
    double state1_ = 0;
    double state2_ = 0;
};

}  // namespace modcompose
