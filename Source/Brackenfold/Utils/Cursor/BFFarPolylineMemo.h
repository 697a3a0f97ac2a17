// FBFFarPolylineMemo: the answers of one snap evaluation's polylines to "do all my nodes lie beyond
// the radius from the cursor", kept by the asker across its passes over the same objects (points,
// then segments) while nothing moves. An answer is kept with the cursor and radius it was given for
// and is used only when asked for them again.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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
		FAnswer& Answer = Slot(Polyline);
		if (Answer.Polyline != Polyline || Answer.Cursor != Cursor || Answer.Tolerance != Tolerance)
		{
			const bool bFar = Compute();
			// Compute asks nothing of the memo, so the slot still stands.
			Answer = {Polyline, Cursor, Tolerance, bFar};
		}
		return Answer.bFar;
	}

private:
	struct FAnswer
	{
		const void* Polyline = nullptr;
		FVector2D Cursor;
		float Tolerance = 0.0f;
		bool bFar = false;
	};

	// The polyline's slot, or the free one it takes: open addressing over a table kept at most
	// half full, so that one evaluation's thousands of polylines cost no allocation each.
	FAnswer& Slot(const void* Polyline)
	{
		if (2 * (Used + 1) > Answers.size())
		{
			Grow();
		}
		const std::size_t Mask = Answers.size() - 1;
		for (std::size_t Index = Hash(Polyline) & Mask;; Index = (Index + 1) & Mask)
		{
			FAnswer& Answer = Answers[Index];
			if (Answer.Polyline == Polyline)
			{
				return Answer;
			}
			if (Answer.Polyline == nullptr)
			{
				++Used;
				return Answer;
			}
		}
	}

	void Grow()
	{
		std::vector<FAnswer> Old(Answers.size() < 64 ? 64 : 2 * Answers.size());
		Old.swap(Answers);
		Used = 0;
		for (const FAnswer& Answer : Old)
		{
			if (Answer.Polyline != nullptr)
			{
				Slot(Answer.Polyline) = Answer;
			}
		}
	}

	static std::size_t Hash(const void* Polyline)
	{
		const std::uint64_t Bits = reinterpret_cast<std::uintptr_t>(Polyline);
		return static_cast<std::size_t>((Bits >> 4) * 0x9E3779B97F4A7C15ull >> 16);
	}

	std::vector<FAnswer> Answers;
	std::size_t Used = 0;
};
