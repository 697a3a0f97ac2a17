// FBFLocalhubEdgeLoop: a closed loop of corners the page receives, such as a hole of a take-down
// graph piece's area.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubFields.h"

#include <memory>
#include <vector>

struct FBFLocalhubEdgeLoop
{
	BF_LOCALHUB_RECORD(FBFLocalhubEdgeLoop)

	std::vector<FVector> Positions;

	// One loop per ring, in order.
	static std::vector<std::shared_ptr<FBFLocalhubEdgeLoop>> FromRings(std::vector<std::vector<FVector>> Rings)
	{
		std::vector<std::shared_ptr<FBFLocalhubEdgeLoop>> Loops;
		Loops.reserve(Rings.size());
		for (std::vector<FVector>& Ring : Rings)
		{
			auto Loop = std::make_shared<FBFLocalhubEdgeLoop>();
			Loop->Positions = std::move(Ring);
			Loops.push_back(std::move(Loop));
		}
		return Loops;
	}

	// The loops' corners, ring by ring.
	static std::vector<std::vector<FVector>> ToRings(const std::vector<std::shared_ptr<FBFLocalhubEdgeLoop>>& Loops)
	{
		std::vector<std::vector<FVector>> Rings;
		Rings.reserve(Loops.size());
		for (const std::shared_ptr<FBFLocalhubEdgeLoop>& Loop : Loops)
		{
			Rings.push_back(Loop != nullptr ? Loop->Positions : std::vector<FVector>());
		}
		return Rings;
	}
};
