// The one random engine of the process, seeded with 123 at start. It has no lock: the deck
// panelizer reseeds it at the start of each panelisation and draws from it alone.
#pragma once

#include <random>

std::mt19937& GetBFSharedRandomEngine();
