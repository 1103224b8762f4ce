/*
 * Draws random values and rounds them into choices. reseededDraw reseeds one shared 64-bit
 * Mersenne Twister from the system clock on each call and returns a uniform value in [0, 1).
 * roundHalfEven rounds ties to the even neighbour.
 */
#include "mainwindow/RandomPick.h"

#include <chrono>
#include <cmath>
#include <random>

namespace zelmora::random {

double reseededDraw()
{
    static std::mt19937_64 generator;
    // Two calls within the same clock tick get the same seed, and therefore the same draw.
    generator.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

int roundHalfEven(double x)
{
    // Written out rather than left to the floating-point rounding mode.
    const double below = std::floor(x);
    const double fraction = x - below;
    int result = static_cast<int>(below);
    // 3.5: below 3, fraction 0.5, 3 is odd, result 4. 2.5 stays 2. -0.5: below -1, and -1 % 2 is
    // -1, so result 0.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

} // namespace zelmora::random
