// BF::HashObjectPointers: the 32-bit hash of an ordered list of object pointers. Starting from
// 0x9e3779b9, each pointer's hash is combined in list order, so the order counts and an empty
// list hashes to 0x9e3779b9.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

namespace BF
{
namespace HashObjectPointersDetail
{
inline const void* Address(const void* Pointer)
{
	return Pointer;
}
template <typename T>
const void* Address(const TObjectPtr<T>& Pointer)
{
	return Pointer.Get();
}
}

template <typename RangeType>
uint32 HashObjectPointers(const RangeType& Pointers)
{
	uint32 Hash = 0x9e3779b9u;
	for (const auto& Pointer : Pointers)
	{
		Hash = HashCombine(Hash, PointerHash(HashObjectPointersDetail::Address(Pointer)));
	}
	return Hash;
}
}
