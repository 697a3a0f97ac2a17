// FacadeMeshPieceSet: the pieces a facade chooses from for one kind of place.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/FacadeMeshPiece.h"

#include <vector>

struct FacadeMeshPieceSet
{
	DECLARE_STRUCT(FacadeMeshPieceSet)

	std::vector<FacadeMeshPiece> Pieces;
};
