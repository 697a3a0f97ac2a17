// FBFLocalhubStructuralGraphLink: one link of the gravity take-down graph that the page receives:
// piece B rests on, or loads, piece A.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphPiece.h"

#include <memory>
#include <vector>

struct FBFLocalhubStructuralGraphLink
{
	BF_LOCALHUB_RECORD(FBFLocalhubStructuralGraphLink)

	std::shared_ptr<FBFLocalhubStructuralGraphPiece> PieceA;
	std::shared_ptr<FBFLocalhubStructuralGraphPiece> PieceB;
};

using FBFLocalhubStructuralGraphLinks = std::vector<std::shared_ptr<FBFLocalhubStructuralGraphLink>>;
