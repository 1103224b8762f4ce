#pragma once

// Random choices of the main window (start element, demo steps): the generator is reseeded
// from the clock before every draw, and N x r is rounded to the nearest integer with a half
// going to the even neighbour, so the two end values come up half as often as the others.

namespace zelmora::random {

// Reseeds from the clock, then draws r uniformly from [0, 1).
double reseededDraw();

// The nearest integer to x; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double x);

// One of 0..n for the draw r.
inline int pick(int n, double r) { return roundHalfEven(n * r); }

} // namespace zelmora::random
