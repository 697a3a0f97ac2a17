// FBFFarPolylineMemo: the answers of one snap evaluation's polylines to "do all my nodes lie beyond
// the radius from the cursor", kept by the asker across its passes over the same objects (points,
// then segments) while nothing moves. An answer is kept with the cursor and radius it was given for
// and is used only when asked for them again.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Cursor/BFPointerKeyedSlots.h"

class FBFFarPolylineMemo
{
public:
	// The kept answer for the polyline at this cursor and radius, else Compute's, kept.
	template <typename ComputeType>
	bool FindOrCompute(const void* Polyline, const FVector2D& Cursor, float Tolerance, ComputeType&& Compute)
	{
		if (Polyline == nullptr)
		{
			return Compute();
		}
		bool bFound = false;
		FAnswer& Answer = Answers.FindOrAdd(Polyline, bFound);
		if (!bFound || Answer.Cursor != Cursor || Answer.Tolerance != Tolerance)
		{
			const bool bFar = Compute();
			// Compute asks nothing of the memo, so the slot still stands.
			Answer = {Cursor, Tolerance, bFar};
		}
		return Answer.bFar;
	}

private:
	struct FAnswer
	{
		FVector2D Cursor;
		float Tolerance = 0.0f;
		bool bFar = false;
	};

	// One evaluation's thousands of polylines cost no allocation each.
	TBFPointerKeyedSlots<FAnswer> Answers;
};
