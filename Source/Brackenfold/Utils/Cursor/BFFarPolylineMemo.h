// FBFFarPolylineMemo: the answers of one snap evaluation's polylines to "do all my nodes lie beyond
// the radius from the cursor", kept by the asker across its passes over the same objects (points,
// then segments) while nothing moves. An answer is kept with the cursor and radius it was given for
// and is used only when asked for them again.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <unordered_map>

class FBFFarPolylineMemo
{
public:
	// The kept answer for the polyline at this cursor and radius, else Compute's, kept.
	template <typename ComputeType>
	bool FindOrCompute(const void* Polyline, const FVector2D& Cursor, float Tolerance, ComputeType&& Compute)
	{
		FAnswer& Answer = Answers[Polyline];
		if (!Answer.bKnown || Answer.Cursor != Cursor || Answer.Tolerance != Tolerance)
		{
			Answer = {Cursor, Tolerance, Compute(), true};
		}
		return Answer.bFar;
	}

private:
	struct FAnswer
	{
		FVector2D Cursor;
		float Tolerance = 0.0f;
		bool bFar = false;
		bool bKnown = false;
	};
	std::unordered_map<const void*, FAnswer> Answers;
};
