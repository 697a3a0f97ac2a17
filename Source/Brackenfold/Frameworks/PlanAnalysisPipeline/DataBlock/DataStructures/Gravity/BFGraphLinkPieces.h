// The pieces of the take-down graph's links, written member by member into a link that may hold
// another link's values: a link, piece or loop that nothing else holds is written in place, its
// vectors keeping their memory; any other is replaced by a new one.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"

#include <atomic>
#include <cstddef>
#include <memory>

namespace BF::BuildingAnalysis
{
struct FConnectedInstanceNode;
struct FStructuralElementLink;
struct FTributaryPiece;

// The object Slot holds when Slot is its only holder, else a new one put in Slot.
template <typename T>
T& OwnedIn(std::shared_ptr<T>& Slot)
{
	if (Slot == nullptr || Slot.use_count() != 1)
	{
		Slot = std::make_shared<T>();
	}
	// Whoever held the object last let go of it before this thread writes it.
	std::atomic_thread_fence(std::memory_order_acquire);
	return *Slot;
}

// Interface Index of the element link: piece A on element A, piece B on element B.
void SetElementLinkPieces(FBFLocalhubStructuralGraphLink& Link, const FStructuralElementLink& Element, std::size_t Index);

// The area link of one tributary piece of the node: piece A where the area bears on the node's
// element (the area itself on a topping, the ends of the stretch inside it on a beam, the top of
// a column), piece B the area.
void SetAreaLinkPieces(FBFLocalhubStructuralGraphLink& Link, const FConnectedInstanceNode& Node, const FTributaryPiece& Piece);
}
