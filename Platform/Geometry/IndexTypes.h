// FIndex3i: three integer indices, the corners of a triangle (vertex ids or overlay element ids).
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FIndex3i
{
	int32 A = 0;
	int32 B = 0;
	int32 C = 0;

	constexpr FIndex3i() = default;
	constexpr FIndex3i(int32 InA, int32 InB, int32 InC)
		: A(InA)
		, B(InB)
		, C(InC)
	{
	}

	constexpr int32& operator[](int32 Index) { return Index == 0 ? A : (Index == 1 ? B : C); }
	constexpr int32 operator[](int32 Index) const { return Index == 0 ? A : (Index == 1 ? B : C); }

	// The same corners in the other turning order, the first kept first.
	constexpr FIndex3i Reversed() const { return FIndex3i(A, C, B); }
	constexpr bool Contains(int32 Index) const { return A == Index || B == Index || C == Index; }

	friend constexpr bool operator==(const FIndex3i& L, const FIndex3i& R) = default;
};
