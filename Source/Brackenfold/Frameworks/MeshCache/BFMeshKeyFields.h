// BFMeshKeyFields: how the mesh-cache keys compare and hash their fields. Floats compare within
// 1e-8, in single precision, and stay out of the hashes, since two equal keys may differ in their
// bits. A weak reference hashes by its object index and serial number mixed apart: their plain
// exclusive-or collides for objects made one after the other.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <cmath>

namespace BFMeshKeyFields
{
	inline bool NearlyEqual(float A, float B) { return std::abs(A - B) <= 1e-8f; }

	template <typename T> uint32 HashOf(const TWeakObjectPtr<T>& Object)
	{
		const FWeakObjectPtr& Weak = Object.GetWeakPtr();
		return HashCombine(
			GetTypeHash(static_cast<uint32>(Weak.GetObjectIndex())), GetTypeHash(static_cast<uint32>(Weak.GetObjectSerialNumber())));
	}
}
