// BFUtils3D::SafeNormal: a direction of unit length as the drawing helpers take it: a vector of
// squared length exactly 1 stays as it is, one of squared length below 1e-8 becomes zero.
#pragma once

#include "Platform/Core/Math/Vector.h"

#include <cmath>

namespace BFUtils3D
{
	[[nodiscard]] inline FVector SafeNormal(const FVector& Vector)
	{
		const double LengthSquared = Vector.SizeSquared();
		if (LengthSquared == 1.0)
		{
			return Vector;
		}
		return LengthSquared >= 1e-8 ? Vector / std::sqrt(LengthSquared) : FVector(0.0, 0.0, 0.0);
	}
} // namespace BFUtils3D
