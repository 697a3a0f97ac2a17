// BFMeshKeyFloats: how the mesh-cache keys compare their float fields: within 1e-8, in single
// precision. Such fields stay out of the keys' hashes, since two equal keys may differ in their bits.
#pragma once

#include <cmath>

namespace BFMeshKeyFloats
{
	inline bool NearlyEqual(float A, float B) { return std::abs(A - B) <= 1e-8f; }
}
