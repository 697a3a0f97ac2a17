// BFObjectUtils: searches through an object's owners and what they refer to.
#pragma once

#include <functional>

class UObject;

namespace BFObjectUtils
{
// The first of the object and its owners, outwards, that the predicate accepts; else, when a
// limiting outer is given, the first object referred to by one of them (in chain order) that lies
// inside the limiting outer and is accepted. Null when nothing matches.
UObject* FindInOuterChainOrReferences(UObject* Start, const UObject* LimitOuter, const std::function<bool(UObject*)>& Predicate);
// A building, or a key plan with an underlay image.
[[nodiscard]] bool IsBuildingOrKeyPlanWithUnderlay(const UObject* Object);
}
