/*
 * Builds each pattern's pieces from S, T, their midpoint and two points along the run.
 */
#include "Source/Brackenfold/Utils/Geometry/BFBracingLayout.h"

#include <cmath>

namespace BFBracingLayout
{
	std::vector<FPiece> LayOut(EBFBracingPattern Pattern, const FVector2D& S, const FVector2D& T)
	{
		const FVector2D Mid = (S + T) * 0.5;
		// The unit direction times the length in single precision; none for a run without length.
		const FVector2D Delta = T - S;
		const double LengthSquared = Delta.X * Delta.X + Delta.Y * Delta.Y;
		const FVector2D Along = LengthSquared <= 1e-8
			? FVector2D(0.0, 0.0)
			: Delta * (1.0 / std::sqrt(LengthSquared)) * static_cast<double>(static_cast<float>(std::sqrt(LengthSquared)));
		switch (Pattern)
		{
		case EBFBracingPattern::V:
			return {{Mid, S}, {Mid, T}};
		case EBFBracingPattern::InvertedV:
			return {{S, Mid}, {T, Mid}};
		case EBFBracingPattern::Diagonal:
			return {{S, T}};
		case EBFBracingPattern::Cross:
			return {{S, T}, {T, S}};
		case EBFBracingPattern::Eccentric:
			// For S (0, 0) and T (10, 0) the tops are (2, 0) and (8, 0). On a run of 1e-4 or
			// shorter Along is zero, so both tops fall on S.
			return {{S, S + Along * 0.2}, {T, S + Along * 0.8}};
		default:
			return {};
		}
	}
}
